/*
 * Collects the memory size, processor, system and graphics driver from Windows. The memory comes
 * from a direct system call, so it is filled in even when WMI cannot be reached; the texts come
 * from WMI queries over one connection. Gather sets up COM, connects, and then reads one property
 * at a time, leaving a text empty when its query yields nothing.
 */
#include "plugin/about/machine_facts.h"

#include <windows.h>

#include <oleauto.h>
#include <wbemcli.h>
#include <wrl/client.h>

#include <vector>

#include "framework/system/owners.h"
#include "framework/system/text.h"

namespace {

using Microsoft::WRL::ComPtr;

// Limits each property's text, not the joined result: the system's three parts with two spaces can
// reach 383 bytes.
constexpr size_t kMaxValueBytes = 127;

Owned<BSTR, SysFreeString> ToBstr(std::string_view text) {
    return Owned<BSTR, SysFreeString>(SysAllocString(Utf8ToWide(text).c_str()));
}

int32_t PhysicalMemoryMb() {
    // The call requires the structure's size in its first field; the rest starts at zero.
    MEMORYSTATUSEX memory{sizeof memory};
    GlobalMemoryStatusEx(&memory);
    // Bytes to units of 2^20: 17179869184 becomes 16384.
    return static_cast<int32_t>(memory.ullTotalPhys >> 20);
}

ComPtr<IWbemServices> ConnectToWmi() {
    // Fails, harmlessly, if the host has set the process's security already.
    CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                         RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
    ComPtr<IWbemLocator> locator;
    ComPtr<IWbemServices> services;
    // Each step needs the one before it, so the chain stops at the first failure. A connection
    // whose security settings cannot be applied counts as none.
    const bool connected =
        SUCCEEDED(
            CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&locator))) &&
        SUCCEEDED(locator->ConnectServer(ToBstr("ROOT\\CIMV2").get(), nullptr, nullptr, nullptr, 0, nullptr,
                                         nullptr, &services)) &&
        SUCCEEDED(CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                    RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE));
    return connected ? services : nullptr;
}

// Null if the query fails.
ComPtr<IEnumWbemClassObject> QueryWmiClass(IWbemServices& services, const std::string& className) {
    ComPtr<IEnumWbemClassObject> objects;
    // The call returns before the results are ready, so some errors show up only in Next. The
    // temporary strings live until the call has returned.
    const HRESULT result = services.ExecQuery(ToBstr("WQL").get(), ToBstr("SELECT * FROM " + className).get(),
                                              WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, &objects);
    return SUCCEEDED(result) ? objects : nullptr;
}

// The property's text in each object of the class that has one.
std::vector<std::string> ReadProperty(IWbemServices& services, const char* className,
                                      const wchar_t* property) {
    std::vector<std::string> texts;
    const ComPtr<IEnumWbemClassObject> objects = QueryWmiClass(services, className);
    while (objects) {
        ComPtr<IWbemClassObject> object;
        ULONG count = 0;
        // The end of the list is a success code with a count of 0, so testing for failure alone
        // would not end the loop.
        if (FAILED(objects->Next(WBEM_INFINITE, 1, &object, &count)) || count == 0) break;
        VARIANT value{};
        // Runs at the end of each pass, so no object's value leaks into the next.
        const ScopeExit clear([&] { VariantClear(&value); });
        // A property without a value, or one that is not a string, is skipped.
        if (SUCCEEDED(object->Get(property, 0, &value, nullptr, nullptr)) && value.vt == VT_BSTR &&
            value.bstrVal)
            texts.emplace_back(Utf8Prefix(WideToUtf8(value.bstrVal), kMaxValueBytes));
    }
    return texts;
}

}  // namespace

MachineFacts MachineFacts::Gather() {
    MachineFacts facts{.ramMb = PhysicalMemoryMb()};
    // Declared before the WMI pointer so that it is destroyed after it: interfaces must be
    // released while COM is still initialised.
    const ComInitGuard com;
    const ComPtr<IWbemServices> wmi = ConnectToWmi();
    if (!wmi) return facts;

    const auto processors = ReadProperty(*wmi.Get(), "Win32_Processor", L"Name");
    if (!processors.empty()) facts.cpu = processors.back();
    for (const wchar_t* property : {L"Caption", L"OSArchitecture", L"Version"}) {
        const auto parts = ReadProperty(*wmi.Get(), "Win32_OperatingSystem", property);
        // The space goes only between parts, so a missing first part leaves no leading blank.
        if (!parts.empty()) facts.os += (facts.os.empty() ? "" : " ") + parts.back();
    }
    const auto drivers = ReadProperty(*wmi.Get(), "Win32_VideoController", L"DriverVersion");
    if (!drivers.empty()) facts.driver = drivers.front();
    return facts;
}
