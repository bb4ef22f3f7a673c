/*
 * Compiles two shader bodies and links them into one GL program inside the constructor, or throws
 * with the driver's log after deleting the GL objects made so far. Both stages go through compile,
 * and infoLog supplies the text for compile and link failures alike. Once built, the object hands
 * out its id and uniform locations until the destructor deletes the program.
 */
#include "engine/render/GlProgram.hpp"

#include "engine/render/ShaderVersion.hpp"

#include <stdexcept>
#include <vector>

namespace engine::render {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log; one zeroed byte then
    // still gives a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(const std::string& programName, GLenum stage, const std::string& body) {
    // The version line has to come before any other code, and GLSL ES sets no default float
    // precision for fragment shaders, so both go ahead of the body.
    const std::string text = std::string(shaderVersionLine()) + "\n" +
                             (stage == GL_FRAGMENT_SHADER ? "precision highp float;\n" : "") + body;
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + programName +
                                 "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " stage does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string name, const std::string& vertexBody, const std::string& fragmentBody)
    : name_(std::move(name)) {
    const GLuint vertex = compile(name_, GL_VERTEX_SHADER, vertexBody);
    GLuint fragment = 0;
    try {
        fragment = compile(name_, GL_FRAGMENT_SHADER, fragmentBody);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the finished vertex shader
        // has to be deleted here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it: GL keeps it until the program is deleted, whether
    // or not the link worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + name_ + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLint GlProgram::uniform(const char* name) const {
    const GLint location = glGetUniformLocation(program_, name);
    // GL also answers -1 for a uniform that is declared but never used, since linking may drop it.
    if (location < 0) throw std::runtime_error("shader '" + name_ + "' has no uniform '" + name + "'");
    return location;
}

} // namespace engine::render
