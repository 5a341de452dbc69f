/*
 * Turns camera passes, mesh batches and interface draw lists into OpenGL ES 3.0 calls. State holds
 * the programs, the shared buffers and two caches of GPU copies, for meshes and textures, keyed by
 * instance id; a copy is uploaded at first use and again when the version of its source differs.
 * BeginFrame links the programs at the first frame, so it has to run before the drawing calls.
 * UploadInstances fills the one buffer from which DrawBatches reads its per-instance data, so it
 * comes before DrawBatches. The drawing functions set the GL state they need and leave depth
 * writes on and blending off.
 */
#include "platform/render/GLDevice.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/UIAtlas.h"

namespace engine {

namespace {
// Lighting is worked out per vertex: the shapes are low-poly and mostly flat-shaded, so it looks the same
// as per pixel, and a software rasterizer spends its time on pixels.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_row0;
layout(location = 5) in vec4 i_row1;
layout(location = 6) in vec4 i_row2;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 i_uv;
uniform mat4 u_viewProjection;
uniform float u_lit;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform float u_wrap;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(i_row0, p), dot(i_row1, p), dot(i_row2, p));
    vec4 color = a_color * i_color;
    if (u_lit > 0.5) {
        vec3 c0 = vec3(i_row0.x, i_row1.x, i_row2.x);
        vec3 c1 = vec3(i_row0.y, i_row1.y, i_row2.y);
        vec3 c2 = vec3(i_row0.z, i_row1.z, i_row2.z);
        // Inverse transpose of rotation x scale: divide by the squared scale, then transform.
        vec3 n = a_normal / vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2));
        n = normalize(vec3(dot(i_row0.xyz, n), dot(i_row1.xyz, n), dot(i_row2.xyz, n)));
        float diffuse = clamp((dot(n, u_toLight) + u_wrap) / (1.0 + u_wrap), 0.0, 1.0);
        vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
        color.rgb *= ambient + u_lightColor * diffuse;
    }
    v_uv = a_uv * i_uv.xy + i_uv.zw;
    v_color = color;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

// Meshes without an image: the same colour as the white texture gives, without a texture fetch per pixel (a
// fifth of a played frame's fill under the software rasterizer).
const char* kMeshUntexturedFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// The sky: a grid over the screen whose corners take the colour of their view direction, interpolated between
// them. The gradient is smooth, so the grid looks the same as working it out per pixel, and a software rasterizer
// shades the sky for the cost of a flat colour.
constexpr int kSkyVertices = 4 * 32 * 6;  // the shader's kColumns x kRows cells, two triangles each
// The corners come from gl_VertexID alone, without vertex attributes. Vertex 25 is corner 1 of
// cell 4, which is column 0 of row 1, so it lands at (1/4, 1/32) of the screen. Depth 1 puts the
// grid on the far plane. The blend t * (2 - t) rises fastest near the horizon: at up = 0.5 it is
// already 0.75 of the way to the zenith colour. Below the horizon the colour darkens by at most a
// quarter, reached at up = -1/3.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 u_inverseViewProjection;
uniform vec3 u_camera;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
const int kColumns = 4;
const int kRows = 32;
out vec3 v_color;
void main() {
    int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
    // Two triangles per cell: corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    int cx = corner == 1 || corner == 2 || corner == 4 ? 1 : 0;
    int cy = corner == 2 || corner == 4 || corner == 5 ? 1 : 0;
    vec2 cellPosition = vec2(float(cell % kColumns + cx) / float(kColumns), float(cell / kColumns + cy) / float(kRows));
    vec2 p = cellPosition * 2.0 - 1.0;
    vec4 far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
    vec3 direction = far.xyz / far.w - u_camera;
    float up = direction.y * inversesqrt(dot(direction, direction));
    float t = clamp(up, 0.0, 1.0);
    vec3 sky = mix(u_horizon, u_zenith, t * (2.0 - t));
    vec3 below = u_horizon * (1.0 - 0.25 * clamp(-up * 3.0, 0.0, 1.0));
    v_color = up >= 0.0 ? sky : below;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

// Shared by both interface programs, so the attribute locations must match the pointers set up in
// the GLDevice constructor. The outline width is in distance-field units: the glyph edge lies at
// 0.5, so a width of 0.1 moves the outer edge to 0.4.
const char* kUIVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outlineColor;
layout(location = 4) in float a_outlineWidth;
uniform mat4 u_viewProjection;
out vec4 v_uv;
out vec4 v_color;
out vec4 v_outlineColor;
out float v_outlineWidth;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outlineColor = a_outlineColor;
    v_outlineWidth = a_outlineWidth;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Interface commands without an image hold only distance-field vertices; those with one hold both kinds.
const char* kUIAtlasFragment = R"(#version 300 es
precision mediump float;
in vec4 v_uv;
in vec4 v_color;
in vec4 v_outlineColor;
in float v_outlineWidth;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
    float d = texture(u_atlas, v_uv.xy).r;
    float w = max(fwidth(d) * 0.7, 0.002);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = 0.5 - v_outlineWidth;
    float outer = smoothstep(edge - w, edge + w, d);
    vec4 c = v_outlineWidth > 0.0 ? mix(v_outlineColor, v_color, fill) : v_color;
    o_color = vec4(c.rgb, c.a * outer);
}
)";

// The third uv component picks the kind of vertex: above 0.5 it is a distance-field shape from the
// atlas, otherwise a piece of the image. Both textures are sampled before the choice, because
// fwidth and mipmap selection need derivatives, which are undefined inside a branch that differs
// between neighbouring pixels.
const char* kUIFragment = R"(#version 300 es
precision mediump float;
in vec4 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
    float d = texture(u_atlas, v_uv.xy).r;
    float w = max(fwidth(d) * 0.7, 0.002);
    float coverage = smoothstep(0.5 - w, 0.5 + w, d);
    vec4 image = texture(u_texture, v_uv.xy) * v_color;
    o_color = v_uv.z > 0.5 ? vec4(v_color.rgb, v_color.a * coverage) : image;
}
)";

// A failure is only logged and the shader id is returned all the same; the link that follows then
// fails and logs too.
GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Err("Shader does not compile: ", log);
    }
    return shader;
}

// Returns the program id even when linking fails, so the log is the only sign of a broken program.
GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Err("Shader program does not link: ", log);
    }
    // Deleting an attached shader only marks it; GL frees it together with the program, so the
    // program stays usable.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

// The interleaved layout of the vertex buffer, 36 bytes each. The colour is four packed bytes that
// the attribute setup in MeshFor turns back into 0..1 floats; a changed field has to be matched
// there.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint32_t color;
};

// Alpha is dropped, as the colour uniforms are vec3. It writes to the program in use at the time
// of the call.
void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// A power of two has a single bit set, so n - 1 shares none with it: 64 & 63 is 0, while 96 & 95
// is 64. The first test keeps 0 out, which would pass the second.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The levels below the bound texture's first, made here for sides that are powers of two: a software driver's
// glGenerateMipmap compiles its blit shaders on the first call, a tenth of a second in the first frames.
void UploadMipmaps(const Texture& texture) {
    int w = texture.pixelWidth(), h = texture.pixelHeight();
    if (!IsPowerOfTwo(w) || !IsPowerOfTwo(h)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<uint8_t> level = texture.pixels();
    // Runs until both sides are 1, because a mipmapped filter needs the whole chain. An 8 x 2
    // texture gets 4 x 1, 2 x 1 and 1 x 1 as levels 1 to 3; the short side is held at 1 meanwhile.
    for (GLint i = 1; w > 1 || h > 1; ++i) {
        // NextMipLevel is given the size of the level it reads, so the sides are halved only after
        // the call.
        level = NextMipLevel(level, w, h);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}
}  // namespace

// All GL objects of the device. Ids start at 0, which stands for "not made yet" and which the
// glDelete calls ignore.
struct GLDevice::State {
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        // The Mesh version that was last uploaded; a different one there makes MeshFor upload
        // again.
        uint64_t version = 0;
    };
    struct GpuTexture {
        GLuint id = 0;
        uint64_t version = 0;
    };
    struct MeshProgram {
        GLuint id = 0;
        // A location of -1 is one the program does not have, and glUniform calls ignore it.
        GLint viewProjection = -1, texture = -1, lit = -1, toLight = -1, lightColor = -1, ambientSky = -1,
              ambientGround = -1, wrap = -1;
        void Link(const char* fragment);
        void SetPass(const CameraPass& pass) const;
    };
    // The same vertex shader with two fragment shaders; DrawBatches picks one for each batch.
    MeshProgram textured, untextured;
    GLuint skyProgram = 0, uiProgram = 0;
    GLint uSkyInverse = -1, uSkyCamera = -1, uSkyHorizon = -1, uSkyZenith = -1;
    GLuint uiAtlasProgram = 0;
    GLint uUIViewProjection = -1, uUITexture = -1, uUIAtlas = -1;
    GLint uUIAtlasViewProjection = -1, uUIAtlasAtlas = -1;
    GLuint instanceBuffer = 0, emptyVao = 0, uiVao = 0, uiVbo = 0, uiIbo = 0;
    // `white` is a single white pixel that stands in for a missing image, and its id also tells
    // DrawBatches that no image is needed.
    GLuint white = 0, atlas = 0;
    uint64_t atlasVersion = 0;
    // Height of the allocated atlas texture; 0 before the first upload, so that one allocates
    // storage.
    int atlasHeight = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    // Kept between uploads so that its memory is used again.
    std::vector<MeshVertex> scratch;
    int width = 0, height = 0;
    bool linked = false;

    // At the first frame rather than with the device: the window's start-up does not wait for the compiler.
    void LinkPrograms();
    const GpuMesh& MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    void SyncAtlas();
};

// The free function needs its namespace here, as this method's own name hides it.
void GLDevice::State::MeshProgram::Link(const char* fragment) {
    id = engine::Link(kMeshVertex, fragment);
    viewProjection = glGetUniformLocation(id, "u_viewProjection");
    texture = glGetUniformLocation(id, "u_texture");
    lit = glGetUniformLocation(id, "u_lit");
    toLight = glGetUniformLocation(id, "u_toLight");
    lightColor = glGetUniformLocation(id, "u_lightColor");
    ambientSky = glGetUniformLocation(id, "u_ambientSky");
    ambientGround = glGetUniformLocation(id, "u_ambientGround");
    wrap = glGetUniformLocation(id, "u_wrap");
}

// Uniforms belong to the program in use, so glUseProgram comes first. The values stay with the
// program, which lets DrawBatches switch between the two programs without setting them again; only
// u_lit is left to each batch.
void GLDevice::State::MeshProgram::SetPass(const CameraPass& pass) const {
    glUseProgram(id);
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    // The pass holds the direction the light travels in, while the shader wants the one back
    // towards the light.
    const glm::vec3 toLightDirection = -pass.lightDirection;
    glUniform3f(toLight, toLightDirection.x, toLightDirection.y, toLightDirection.z);
    SetColor(lightColor, pass.lightColor);
    SetColor(ambientSky, pass.ambientSky);
    SetColor(ambientGround, pass.ambientGround);
    // Lets light reach round past the edge of the lit side: with a wrap of 0.5, a surface at right
    // angles to the light still gets 0.5 / 1.5, a third of it.
    glUniform1f(wrap, pass.wrap);
    if (texture >= 0) glUniform1i(texture, 0);
}

namespace {
// The hooks capture nothing and reach the caches through this pointer. It follows the device made
// last.
GLDevice::State* gCurrent = nullptr;  // the device whose resources the release hooks free
}

// Finds or makes the GPU copy of a mesh and brings it up to date. The reference stays good while
// other meshes are added, since an unordered_map does not move its elements, but not after the
// release hook erases the entry. An upload changes the bound vertex array and array buffer.
const GLDevice::State::GpuMesh& GLDevice::State::MeshFor(const Mesh& mesh) {
    // The lookup adds a blank entry for a new mesh; its zero vao leads to the setup below.
    GpuMesh& gpu = meshes[mesh.InstanceId()];
    if (gpu.vao && gpu.version == mesh.version()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Locations 4 to 8 hold the three matrix rows, the colour and the uv transform. A divisor
        // of 1 advances them once per instance instead of once per vertex. Their pointers are set
        // in DrawBatches, because the offset depends on the batch.
        for (GLuint a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        // The vertex array remembers its index buffer, so this must happen while it is bound; the
        // draw calls then need no index binding of their own.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    }
    scratch.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        MeshVertex& v = scratch[i];
        const glm::vec3& p = mesh.vertices[i];
        // Shorter attribute arrays are allowed: a vertex without a normal points up, one without a
        // uv gets (0, 0), and one without a colour is white.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 t = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
        v = {{p.x, p.y, p.z},
             {n.x, n.y, n.z},
             {t.x, t.y},
             i < mesh.colors.size() ? PackColor(mesh.colors[i]) : 0xFFFFFFFFu};
    }
    // Also needed for a mesh that already had its objects: the index upload below goes to the
    // buffer of whichever vertex array is bound, and would otherwise overwrite another mesh's
    // indices.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(MeshVertex)), scratch.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    gpu.version = mesh.version();
    return gpu;
}

// Gives the GL texture for an image, uploading it when it is new or changed. An upload binds to
// the active texture unit, but a cached hit binds nothing, so callers bind the result themselves.
GLuint GLDevice::State::TextureFor(const Texture* texture) {
    // No texture and a texture without pixels are treated alike.
    if (!texture || texture->pixels().empty()) return white;
    GpuTexture& gpu = textures[texture->InstanceId()];
    if (gpu.id && gpu.version == texture->version()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->pixelWidth(), texture->pixelHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    // Filter and wrap modes are applied only along with an upload, so a change to them shows once
    // the texture's version moves too.
    const bool linear = texture->filterMode == FilterMode::Bilinear;
    if (texture->mipmaps) UploadMipmaps(*texture);
    // Always set, because GL's default minifying filter expects mipmaps, and a larger texture
    // without them would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture->mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                     : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.version = texture->version();
    return gpu.id;
}

// Copies the interface atlas to the GPU when its version has moved. It binds to the active texture
// unit.
void GLDevice::State::SyncAtlas() {
    UIAtlas& a = UIAtlas::Get();
    if (atlasVersion == a.version()) return;
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The atlas has one byte per pixel, so with GL's default alignment of 4 a width that is not a
    // multiple of 4 would be read with skewed rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A changed height needs new storage; otherwise the whole image is written over the old one.
    // Only the height is compared, so the atlas width has to stay constant.
    if (atlasHeight != a.height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.width(), a.height(), 0, GL_RED, GL_UNSIGNED_BYTE, a.pixels().data());
        atlasHeight = a.height();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, a.width(), a.height(), GL_RED, GL_UNSIGNED_BYTE, a.pixels().data());
    }
    atlasVersion = a.version();
}

void GLDevice::State::LinkPrograms() {
    textured.Link(kMeshFragment);
    untextured.Link(kMeshUntexturedFragment);
    uiAtlasProgram = Link(kUIVertex, kUIAtlasFragment);
    // The two interface programs have the same uniform names, but locations belong to one program
    // and are asked for separately.
    uUIAtlasViewProjection = glGetUniformLocation(uiAtlasProgram, "u_viewProjection");
    uUIAtlasAtlas = glGetUniformLocation(uiAtlasProgram, "u_atlas");
    skyProgram = Link(kSkyVertex, kSkyFragment);
    uSkyInverse = glGetUniformLocation(skyProgram, "u_inverseViewProjection");
    uSkyCamera = glGetUniformLocation(skyProgram, "u_camera");
    uSkyHorizon = glGetUniformLocation(skyProgram, "u_horizon");
    uSkyZenith = glGetUniformLocation(skyProgram, "u_zenith");
    uiProgram = Link(kUIVertex, kUIFragment);
    uUIViewProjection = glGetUniformLocation(uiProgram, "u_viewProjection");
    uUITexture = glGetUniformLocation(uiProgram, "u_texture");
    uUIAtlas = glGetUniformLocation(uiProgram, "u_atlas");
    // Set whether or not the programs linked, so a failure is logged once and not at each frame.
    linked = true;
}

// Makes the buffers, vertex arrays and fixed textures and installs the release hooks. It needs a
// current GL context.
GLDevice::GLDevice() : s_(std::make_unique<State>()) {
    State& s = *s_;
    glGenBuffers(1, &s.instanceBuffer);
    // The sky draws without attributes, and this array has none enabled.
    glGenVertexArrays(1, &s.emptyVao);

    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glGenBuffers(1, &s.uiIbo);
    // From here the attribute layout is recorded in uiVao, so DrawUI only has to bind it. Each
    // pointer call also captures the array buffer bound at that moment, uiVbo.
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, outlineColor)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, outlineWidth)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiIbo);
    // Unbound before anything else, so that later index buffer bindings cannot alter the
    // interface's vertex array.
    glBindVertexArray(0);

    const uint32_t whitePixel = 0xFFFFFFFFu;
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only the sampling is fixed here; SyncAtlas gives the texture its storage. Linear filtering
    // blends neighbouring distances, which keeps glyph edges smooth when enlarged.
    glGenTextures(1, &s.atlas);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    gCurrent = s_.get();
    // Called with the instance id of a mesh that is going away. A mesh that was never drawn has no
    // entry, and nothing happens.
    Mesh::releaseHook = [](uint64_t id) {
        if (!gCurrent) return;
        auto it = gCurrent->meshes.find(id);
        if (it == gCurrent->meshes.end()) return;
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        gCurrent->meshes.erase(it);
    };
    Texture::releaseHook = [](uint64_t id) {
        if (!gCurrent) return;
        auto it = gCurrent->textures.find(id);
        if (it == gCurrent->textures.end()) return;
        glDeleteTextures(1, &it->second.id);
        gCurrent->textures.erase(it);
    };
}

GLDevice::~GLDevice() {
    State& s = *s_;
    // Clears the hooks only if they still serve this device; one made later has put its own state
    // there, and that must keep working.
    if (gCurrent == s_.get()) {
        gCurrent = nullptr;
        Mesh::releaseHook = nullptr;
        Texture::releaseHook = nullptr;
    }
    for (auto& [id, m] : s.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &s.white);
    glDeleteTextures(1, &s.atlas);
    glDeleteBuffers(1, &s.instanceBuffer);
    glDeleteBuffers(1, &s.uiVbo);
    glDeleteBuffers(1, &s.uiIbo);
    glDeleteVertexArrays(1, &s.uiVao);
    glDeleteVertexArrays(1, &s.emptyVao);
    // Before the first frame these ids are still 0, which glDeleteProgram ignores.
    glDeleteProgram(s.textured.id);
    glDeleteProgram(s.untextured.id);
    glDeleteProgram(s.skyProgram);
    glDeleteProgram(s.uiProgram);
    glDeleteProgram(s.uiAtlasProgram);
}

// Starts a frame of the given picture size, clearing the surface and setting the viewport at the
// picture's origin.
void GLDevice::BeginFrame(int width, int height) {
    if (!s_->linked) s_->LinkPrograms();
    s_->width = width;
    s_->height = height;
    // glClear obeys the scissor and the depth mask, so a state left by earlier drawing would make
    // it miss part of the surface or the depth buffer.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the whole surface: bars beside the picture stay black
    glViewport(Screen::originX(), Screen::originY(), width, height);
}

void GLDevice::BeginCamera(const CameraPass& pass) {
    const Rect& r = pass.viewport;
    // The pass's viewport is relative to the picture, so the picture's origin on the surface is
    // added. Fractions are cut off.
    const GLint x = static_cast<GLint>(r.x) + Screen::originX(), y = static_cast<GLint>(r.y) + Screen::originY();
    glViewport(x, y, static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    // glClear ignores the viewport; the scissor is what keeps the clear inside this camera's
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    GLbitfield clear = 0;
    switch (pass.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(pass.backgroundColor.r, pass.backgroundColor.g, pass.backgroundColor.b, 1);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        // Keeps the colours of earlier cameras and draws on top of them, whatever their depth.
        case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    glDepthMask(GL_TRUE);
    // The sky is drawn behind everything afterwards; clearing its colour first is not needed.
    if (pass.clearFlags == CameraClearFlags::Skybox) clear &= ~static_cast<GLbitfield>(GL_COLOR_BUFFER_BIT);
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
}

// Fills the pixels that geometry has left at the cleared depth, so it belongs after the opaque
// batches. For a Skybox camera BeginCamera leaves the colours uncleared, and this call is what
// covers them.
void GLDevice::DrawSky(const CameraPass& pass) {
    State& s = *s_;
    glUseProgram(s.skyProgram);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1, the same as the cleared buffer; GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Lets the shader turn a screen corner back into a world point on the far plane, from which it
    // takes the view direction.
    const glm::mat4 inverse = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(s.uSkyInverse, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(s.uSkyCamera, pass.position.x, pass.position.y, pass.position.z);
    SetColor(s.uSkyHorizon, pass.backgroundColor);
    SetColor(s.uSkyZenith, pass.skyColor);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, kSkyVertices);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Replaces the whole instance buffer. The firstInstance of a batch counts from the start of this
// array, so batches must be drawn before the next upload.
void GLDevice::UploadInstances(const std::vector<DrawInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, s_->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)), instances.data(),
                 GL_STREAM_DRAW);
}

// Draws the batches in the order given, which matters for transparent ones, as they blend over
// what is already there. With perObject each instance gets its own draw call instead of one call
// per batch.
void GLDevice::DrawBatches(const CameraPass& pass, const DrawBatch* batches, size_t count, bool perObject) {
    if (count == 0) return;
    State& s = *s_;
    // The order counts: the textured program is set last and so is the one in use, as `current`
    // below assumes.
    s.untextured.SetPass(pass);
    s.textured.SetPass(pass);
    const State::MeshProgram* current = &s.textured;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces wind clockwise, the opposite of GL's default; with culling on, the other winding
    // disappears.
    glFrontFace(GL_CW);
    for (size_t b = 0; b < count; ++b) {
        const DrawBatch& batch = batches[b];
        if (batch.transparent) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives
            // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still hidden by nearer opaque ones but do not hide what is
            // drawn after them.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (batch.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        const GLuint texture = s.TextureFor(batch.texture);
        const State::MeshProgram* program = texture == s.white ? &s.untextured : &s.textured;
        if (program != current) {
            glUseProgram(program->id);
            current = program;
        }
        // Has to follow the program switch, since the location and the value belong to the program
        // in use.
        glUniform1f(program->lit, batch.shader == ShaderKind::Lit ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, texture);
        const State::GpuMesh& gpu = s.MeshFor(*batch.mesh);
        // Bound again after MeshFor, which binds nothing for a cached mesh. The instance buffer
        // comes next because the pointer calls in bindInstances capture the bound array buffer.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
        const SubMesh sub = batch.mesh->GetSubMesh(batch.submesh);
        // With an index buffer bound, GL takes this pointer as a byte offset: indexStart 36
        // becomes 144.
        const void* indices = reinterpret_cast<void*>(static_cast<uintptr_t>(sub.indexStart) * sizeof(uint32_t));
        // ES 3.0 has no draw call that starts at a given instance, so the start is moved into the
        // attribute offsets. DrawInstance must begin with five vec4 in the order of locations 4 to
        // 8; the colour, for a = 3, is read at base + 48.
        auto bindInstances = [&](uint32_t first) {
            const uintptr_t base = static_cast<uintptr_t>(first) * sizeof(DrawInstance);
            for (GLuint a = 0; a < 5; ++a)
                glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                      reinterpret_cast<void*>(base + a * sizeof(glm::vec4)));
        };
        if (perObject) {
            for (uint32_t i = 0; i < batch.instanceCount; ++i) {
                bindInstances(batch.firstInstance + i);
                glDrawElementsInstanced(GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_INT, indices, 1);
            }
        } else {
            bindInstances(batch.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_INT, indices,
                                    static_cast<GLsizei>(batch.instanceCount));
        }
    }
    // After a transparent batch the depth mask is off, and a later depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Draws a list of interface commands in order. Depth is tested only on request and never written,
// so later commands cover earlier ones.
void GLDevice::DrawUI(const UIDrawList& list, const glm::mat4& viewProjection, bool depthTest) {
    State& s = *s_;
    s.SyncAtlas();
    glUseProgram(s.uiAtlasProgram);
    glUniformMatrix4fv(s.uUIAtlasViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The atlas stays on unit 1 for the whole list, while unit 0 takes the image of each command.
    glUniform1i(s.uUIAtlasAtlas, 1);
    glUseProgram(s.uiProgram);
    glUniformMatrix4fv(s.uUIViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(s.uUITexture, 0);
    glUniform1i(s.uUIAtlas, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    // Unit 0 must be active before the loop, as TextureFor may bind during an upload and would
    // otherwise replace the atlas on unit 1.
    glActiveTexture(GL_TEXTURE0);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UIVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // Goes to uiIbo, which came with the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    // Matches no linked program, so the first command sets its own.
    GLuint current = 0;
    for (const UIDrawCommand& c : list.commands) {
        // A command without an image needs only the atlas and takes the program that also draws
        // outlines.
        const GLuint program = c.texture ? s.uiProgram : s.uiAtlasProgram;
        if (program != current) glUseProgram(current = program);
        if (c.texture) glBindTexture(GL_TEXTURE_2D, s.TextureFor(c.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
    }
    // Puts back the state the other passes expect; the depth test ends up on even if this list was
    // drawn without it.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
}

// Blocks until GL has carried out all the commands given so far.
void GLDevice::Finish() { glFinish(); }

// Reads the picture area as RGBA bytes, top row first. An empty size returns false and leaves
// `rgba` as it was.
bool GLDevice::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(Screen::originX(), Screen::originY(), width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL delivers the bottom row first, so the rows are turned over: with a height of 3, output
    // row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.begin() + static_cast<long>(static_cast<size_t>(height - 1 - y) * row), row,
                    rgba.begin() + static_cast<long>(static_cast<size_t>(y) * row));
    // glGetError reports any error recorded since it was last asked, so an earlier call can also
    // make this false; `rgba` has been filled by then.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
