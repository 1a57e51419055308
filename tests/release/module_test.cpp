// The module as it ships.
#include <gmock/gmock.h>
#include <objbase.h>

#include <cstring>

#include "framework/system/text.h"
#include "host/module.h"
#include "tests/support/sandbox.h"

namespace {

using namespace std::string_literals;

// Reads the headers of the module as it lies in memory, not the file on disk.
class ReleaseModule : public testing::Test {
protected:
    template <typename T>
    const T* At(DWORD address) const {
        // A module's handle is the address where its image begins, and the addresses in its
        // headers count from there.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(GetModuleHandleW(path.c_str())) +
                                          address);
    }

    const IMAGE_NT_HEADERS64& Headers() const {
        return *At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    }

    template <typename T>
    const T* Directory(int index) const {
        return At<T>(Headers().OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    // Must stay above `module`, as members are initialised in the order of their declaration and
    // `module` needs the path.
    const std::wstring path = BuildPath("release/Nimbrel.aex");
    const standin::Module module{path};
};

TEST_F(ReleaseModule, CarriesThePropertyResourceByteForByte) {
    EXPECT_EQ(module.Name(), "Nimbrel");
    EXPECT_EQ(module.MatchName(), "KORVANE Nimbrel");

    // The `s` suffix keeps the zero bytes; a plain literal would end at the first one. The texts
    // "name", "catg" and "eMNA" begin with their length, such as 7 for "Nimbrel".
    const std::pair<std::string, std::string> properties[] = {{"kind", "TKFe"},
                                                              {"name", "\x07Nimbrel"},
                                                              {"catg", "\x07Korvane"},
                                                              {"8664", "EntryPointFunc\0\0"s},
                                                              {"ePVR", "\x02\0\0\0"s},
                                                              {"eSVR", "\x0D\0\x19\0"s},
                                                              {"eVER", "\xAA\x86\x09\0"s},
                                                              {"eINF", "\0\0"s},
                                                              {"eGLO", "\x06\x84\0\x06"s},
                                                              {"eGL2", "\x0F\x14\0\x18"s},
                                                              {"eMNA", "\x0FKORVANE Nimbrel"},
                                                              {"aeFL", "\0\0\0\0"s}};
    std::string expected = "\x01\0\0\0\0\0\x0C\0\0\0"s;
    for (const auto& [key, data] : properties) {
        // The four letters of a key are stored last one first, so "kind" becomes "dnik".
        expected += "MIB8" + std::string(key.rbegin(), key.rend()) + "\0\0\0\0"s;
        // The length counts the data without its padding and fits in one byte here. "eINF" has two
        // bytes and gets two zeros; the other sizes are multiples of four and get none.
        expected += static_cast<char>(data.size()) + "\0\0\0"s + data + std::string(data.size() % 4, '\0');
    }
    EXPECT_EQ(module.Resource(), expected);

    std::vector<WORD> languages;
    EnumResourceLanguagesW(
        GetModuleHandleW(path.c_str()), L"PIPL", MAKEINTRESOURCEW(16000),
        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
            // The callback must be a plain function and cannot capture, so the list travels
            // through the last parameter.
            reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&languages));
    EXPECT_THAT(languages, testing::ElementsAre(1033));
}

TEST_F(ReleaseModule, IsStrippedExportsOneFunctionAndImportsOnlyTheSystem) {
    EXPECT_EQ(Headers().OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
    EXPECT_EQ(Headers().FileHeader.NumberOfSymbols, 0u);

    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    // The count covers every slot from `Base` on. With a base of 0 it would be 2, of which one is
    // empty.
    ASSERT_EQ(exports->NumberOfFunctions - (exports->Base == 0), 1u);  // ordinal 0 is an empty slot
    DWORD name;
    // The table holds addresses relative to the image, so the name is found in two steps.
    std::memcpy(&name, At<char>(exports->AddressOfNames), sizeof name);
    EXPECT_STREQ(At<char>(name), "EntryPointFunc");

    IMAGE_IMPORT_DESCRIPTOR import;
    // The list has no count; a descriptor whose name is 0 ends it. Each one is therefore copied
    // before it is tested.
    for (auto* next = Directory<char>(IMAGE_DIRECTORY_ENTRY_IMPORT);
         std::memcpy(&import, next, sizeof import), import.Name; next += sizeof import) {
        const std::string library = At<char>(import.Name);
        char found[MAX_PATH] = "";
        // Loading the module has already loaded its imports, so the handle leads to the file that
        // was really used.
        GetModuleFileNameA(GetModuleHandleA(library.c_str()), found, sizeof found);
        EXPECT_TRUE(FindTextNoCase(found, "\\windows\\")) << library;
        // Catches a compiler's runtime library by its name, even if a copy lies in the system's
        // folder.
        EXPECT_FALSE(library.starts_with("lib") || library.starts_with("zlib")) << library;
    }
}

TEST_F(ReleaseModule, CarriesTheToolkitWithoutStartingIt) {
    // Given its length, the view runs over the whole image and does not stop at zero bytes.
    const std::string_view bytes(At<char>(0), Headers().OptionalHeader.SizeOfImage);
    // Texts from inside the toolkit, which show that its code was linked in.
    for (const char* text :
         {"unable to create a d2d render target", "unable to create the imaging factory",
          "unable to setup the file dialog box", "Do not show this again", "Select All", "stretch_min_value"})
        EXPECT_NE(bytes.find(text), bytes.npos) << text;

    // Loading the module must neither pull in Direct2D nor initialise COM on the host's thread.
    // Both checks hold only while nothing else in this process has done so before.
    EXPECT_EQ(GetModuleHandleW(L"d2d1.dll"), nullptr);
    APTTYPE apartment;
    APTTYPEQUALIFIER qualifier;
    EXPECT_EQ(CoGetApartmentType(&apartment, &qualifier), CO_E_NOTINITIALIZED);
}

}  // namespace
