#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/render/gl/gl_object.h"

namespace kestrow {

/// Every program finds its textures on the same units.
constexpr int kImageUnit = 0;  ///< `uImage`
constexpr int kDepthUnit = 1;  ///< `uDepth`

/// A linked pair of shaders. The setters need it to be in use, and ignore a uniform that it does not have.
class Program {
 public:
  /// The sources have no version line; `defines` goes before both. Throws with the compiler's complaint.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(mName); }

  void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
  void Set(std::string_view name, const Vec2& value) { glUniform2fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Vec3& value) { glUniform3fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Vec4& value) { glUniform4fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Location(std::string_view name);

  GLuint mName;
  std::map<std::string, GLint, std::less<>> mLocations;
};

}  // namespace kestrow
