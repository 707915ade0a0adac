// The lighting and texturing shaders.
#include "platform/gl/gl_program.h"

namespace vnr5 {

namespace {

// Light (array of 4): position and range; attenuation constant, linear, quadratic and 1 when the
// light is on; diffuse colour; ambient colour. Material (array of 3): diffuse, ambient, emissive.
// Colour = emissive + (ambient x light ambient + diffuse x light diffuse x max(N.L, 0)) x
// attenuation, with no light at all beyond the range; alpha = diffuse alpha; clamped to 0..1.
// Normals are used as stored. The pixel offset moves geometry by half a pixel so pixel centres
// fall where the fixed-function rasteriser samples them (at whole pixel coordinates).
constexpr const char* kVertexShader = R"(#version 450 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uViewProjection;
uniform vec2 uPixelOffset;
uniform vec4 uLight[4];
uniform vec4 uMaterial[3];
out vec4 vSmooth;
flat out vec4 vFlat;
out vec2 vTexCoord;
void main() {
  vec4 position = uViewProjection * vec4(aPosition, 1.0);
  position.xy += uPixelOffset * position.w;
  gl_Position = position;
  vec3 color = uMaterial[2].rgb;
  vec3 toLight = uLight[0].xyz - aPosition;
  float distance = length(toLight);
  if (uLight[1].w > 0.5 && distance <= uLight[0].w) {
    vec3 attenuation = uLight[1].xyz;
    float scale = 1.0 / (attenuation.x + attenuation.y * distance +
                         attenuation.z * distance * distance);
    float facing = distance > 0.0 ? max(dot(aNormal, toLight / distance), 0.0) : 0.0;
    color += (uMaterial[1].rgb * uLight[3].rgb + uMaterial[0].rgb * uLight[2].rgb * facing) * scale;
  }
  vec4 lit = clamp(vec4(color, uMaterial[0].a), 0.0, 1.0);
  vSmooth = lit;
  vFlat = lit;
  vTexCoord = aTexCoord;
}
)";

// Flat shading takes the colour of the primitive's first vertex. A texture's alpha reads 1. The
// frame holds blue, green, red in its first three channels, the byte order of the game's
// pictures, so reading it back is a plain copy.
constexpr const char* kFragmentShader = R"(#version 450 core
in vec4 vSmooth;
flat in vec4 vFlat;
in vec2 vTexCoord;
uniform bool uFlat;
uniform bool uTextured;
layout(binding = 0) uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 lit = uFlat ? vFlat : vSmooth;
  if (uTextured) {
    vec4 texel = texture(uTexture, vTexCoord);
    lit = vec4(texel.rgb * lit.rgb, texel.a);
  }
  fragColor = lit.bgra;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = 0;
  GLint linked = GL_FALSE;
  if (vertex && fragment) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
  }
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (linked != GL_TRUE) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

GfxResult BuildProgram(GlProgram& program) {
  program.Name = LinkProgram(kVertexShader, kFragmentShader);
  if (!program.Name) return kGfxNotAvailable;
  program.ViewProjection = glGetUniformLocation(program.Name, "uViewProjection");
  program.PixelOffset = glGetUniformLocation(program.Name, "uPixelOffset");
  program.Light = glGetUniformLocation(program.Name, "uLight");
  program.Material = glGetUniformLocation(program.Name, "uMaterial");
  program.Flat = glGetUniformLocation(program.Name, "uFlat");
  program.Textured = glGetUniformLocation(program.Name, "uTextured");
  return kGfxOk;
}

void DeleteProgram(GlProgram& program) {
  glDeleteProgram(program.Name);
  program = GlProgram();
}

}  // namespace vnr5
