/*
 * Builds a program from two shader sources and remembers where its uniforms are. A shader that
 * fails to compile is noticed only when the link fails, and the exception then carries both
 * compile logs.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace kestrow {
namespace {

// GLSL ES accepts `#version` only at the very start, so this goes before the defines.
constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view source) {
  const std::string text = fmt::format("{}{}\n{}", kPreamble, defines, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // The shader stays attached, so GL only marks it and frees it with the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : mName(glCreateProgram()) {
  const std::string vertexLog = Attach(mName, GL_VERTEX_SHADER, defines, vertexSource);
  const std::string fragmentLog = Attach(mName, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(mName);
  GLint linked = GL_FALSE;
  glGetProgramiv(mName, GL_LINK_STATUS, &linked);
  if (!linked) {
    // A constructor that throws never reaches the destructor, so the name is freed here.
    glDeleteProgram(mName);
    throw std::runtime_error(fmt::format("a shader does not compile: {}{}", vertexLog, fragmentLog));
  }
  // `glUniform1i` writes to the program in use, which this one remains afterwards.
  Use();
  glUniform1i(Location("uImage"), kImageUnit);
  glUniform1i(Location("uDepth"), kDepthUnit);
}

Program::~Program() { glDeleteProgram(mName); }

GLint Program::Location(std::string_view name) {
  // A missing uniform's -1 is kept too, and GL ignores writes to it.
  if (const auto known = mLocations.find(name); known != mLocations.end()) return known->second;
  const std::string key(name);
  return mLocations[key] = glGetUniformLocation(mName, key.c_str());
}

}  // namespace kestrow
