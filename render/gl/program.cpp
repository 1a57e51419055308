/*
 * Turns packed GLSL into linked programs and sets their uniforms. CreateGlProgram inflates both
 * sources with zlib, compiles and links them, and hands the names over only if every step worked.
 * ActiveProgram then puts a program in use for its own lifetime and looks each uniform up by name.
 * GL's error flags should be clear before creation, since a flag raised earlier counts as a
 * failure here.
 */
#include "render/gl/program.h"

#include <glad/gl.h>
#include <zlib.h>

#include <algorithm>
#include <string>

#include "render/gl/errors.h"

namespace {

using namespace std::string_view_literals;

struct PackedShader {
    std::string_view name;
    // Must be the exact length of the text in bytes. Too small a value makes uncompress fail, and
    // too large a one would leave zero bytes at the end of the text.
    size_t inflatedLength;
    // A view with its own length, since a zlib stream may hold zero bytes, where a C string would
    // end.
    std::string_view stream;
};

constexpr PackedShader kPackedShaders[] = {
#include <packed_shaders.inc>
};

std::optional<std::string> ShaderText(std::string_view name) {
    const auto packed = std::ranges::find(kPackedShaders, name, &PackedShader::name);
    if (packed == std::end(kPackedShaders)) return {};
    std::string text(packed->inflatedLength, '\0');
    // Goes in as the room available and comes out as the number of bytes written.
    uLongf length = text.size();
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                   reinterpret_cast<const Bytef*>(packed->stream.data()), packed->stream.size()) != Z_OK)
        return {};
    return text;
}

bool Compile(GLuint shader, std::string_view name) {
    const std::optional<std::string> text = ShaderText(name);
    if (!text) return false;
    const GLchar* characters = text->data();
    const auto length = static_cast<GLint>(text->size());
    // GL copies the text during this call, so it may go out of scope afterwards. The explicit
    // length means that no terminator is needed.
    glShaderSource(shader, 1, &characters, &length);
    glCompileShader(shader);
    // Starts as false, so that a query which writes nothing counts as a failure.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled && !TakeGlError();
}

bool Link(const GlProgram& names) {
    glAttachShader(names.program, names.vertexShader);
    glAttachShader(names.program, names.fragmentShader);
    glLinkProgram(names.program);
    GLint linked = GL_FALSE;
    glGetProgramiv(names.program, GL_LINK_STATUS, &linked);
    return linked && !TakeGlError();
}

// Hands the elements to GL as a plain run of floats, so Element must hold nothing but the floats
// that `set` expects. The count is in elements: three Vec2 pass 3, and GL reads six floats. The
// glUniform*fv functions used here share one signature, which lets one pointer type serve them
// all.
template <typename Element>
void SetArray(PFNGLUNIFORM1FVPROC set, GLint location, std::span<const Element> values) {
    set(location, static_cast<GLsizei>(values.size()), reinterpret_cast<const GLfloat*>(values.data()));
}

}  // namespace

std::optional<GlProgram> CreateGlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GlProgram names = {glCreateShader(GL_VERTEX_SHADER), glCreateShader(GL_FRAGMENT_SHADER),
                       glCreateProgram()};
    // The first failure stops the chain, and the names made so far are deleted below.
    if (Compile(names.vertexShader, vertexSource) && Compile(names.fragmentShader, fragmentSource) &&
        Link(names))
        return names;
    DeleteGlProgram(names);
    return {};
}

// Copes with a program that is only partly made. Clearing the names makes a second call do
// nothing. Shaders still attached are only marked by glDeleteShader, and go when the program does.
void DeleteGlProgram(GlProgram& program) {
    if (program.vertexShader) glDeleteShader(program.vertexShader);
    if (program.fragmentShader) glDeleteShader(program.fragmentShader);
    if (program.program) glDeleteProgram(program.program);
    program = {};
}

ActiveProgram::ActiveProgram(const GlProgram& program) : program_(program.program) {
    glUseProgram(program_);
}

// Goes back to no program, not to the one before, so these objects must not be nested.
// Fixed-function drawing, such as the sample weight's, depends on this.
ActiveProgram::~ActiveProgram() {
    glUseProgram(0);
}

// Gives -1 for a name the linked program lacks, which the glUniform calls ignore without raising
// an error. Those calls act on the program in use, so this one must still be in use.
int32_t ActiveProgram::Location(const char* name) const {
    return glGetUniformLocation(program_, name);
}

const ActiveProgram& ActiveProgram::Set(const char* name, int32_t value) const {
    glUniform1i(Location(name), value);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, Rotation value) const {
    glUniform2f(Location(name), value.cos, value.sin);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, Rgb value) const {
    glUniform3f(Location(name), value.r, value.g, value.b);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, std::span<const float> values) const {
    SetArray(glUniform1fv, Location(name), values);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, std::span<const Vec2> values) const {
    SetArray(glUniform2fv, Location(name), values);
    return *this;
}

const ActiveProgram& ActiveProgram::Set(const char* name, std::span<const Float4> values) const {
    SetArray(glUniform4fv, Location(name), values);
    return *this;
}
