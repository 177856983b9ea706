/*
 * Draws a frame with OpenGL: lit meshes, outlines and textured 2D or 3D batches, with read-back of
 * the finished pixels. A frame runs from BeginFrame, which advances the frame counter, through
 * clears and draws to EndFrame, which frees GPU copies that have gone unused. The draw calls pass
 * their meshes and textures through the two Upload functions, which send data only when its
 * version has changed and stamp the entry with the current frame. That stamp is what eviction
 * reads. GL state is global, so each draw call sets what it depends on and puts back blending,
 * culling and depth writes before it returns.
 */
#include "engine/render/GlRenderBackend.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// GPU copies not drawn for this many frames are released.
constexpr int EvictAfterFrames = 600;

// Returns a compiled shader that the caller must delete. On failure the shader is deleted before
// the throw, and the message carries at most 2047 characters of the driver's log.
GLuint CompileShader(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    // A null length array tells GL to read up to the terminating zero, so the source has to be a
    // std::string, not a string_view.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader does not compile: {}", log));
    }
    return shader;
}

// A linked program with its uniform locations. Id stays 0 until Build succeeds, and the draw calls
// test it to decide whether to build.
struct Program {
    GLuint Id = 0;
    std::unordered_map<std::string, GLint> Locations;

    // Compiles both stages with the same prelude and defines, then links them. Id is still 0 if
    // either stage fails to compile, because the program is created only afterwards.
    void Build(EGlDialect dialect, std::string_view vertex, std::string_view fragment, std::string_view defines = {}) {
        // GLSL wants #version ahead of all other code, so the dialect's prelude comes first. The
        // defines follow it and precede the body, whose #ifdef blocks test them.
        const std::string prelude = GlShaderPrelude(dialect) + std::string(defines);
        const GLuint vs = CompileShader(GL_VERTEX_SHADER, prelude + std::string(vertex));
        const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, prelude + std::string(fragment));
        Id = glCreateProgram();
        glAttachShader(Id, vs);
        glAttachShader(Id, fs);
        glLinkProgram(Id);
        // GL only marks an attached shader for deletion, so both live on as long as the program
        // holds them and need no further tracking.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(Id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(Id, sizeof log, nullptr, log);
            // Not kept half-built: a later Build tries again and reports the same failure.
            glDeleteProgram(Id);
            Id = 0;
            throw std::runtime_error(fmt::format("shader program does not link: {}", log));
        }
    }
    // Looks a uniform up once and remembers the answer, including -1 for a name the program does
    // not have. GL ignores writes to location -1, which lets DrawMeshes set the same uniforms on
    // all lit variants: uCameraPosition, for instance, does not exist in the per-vertex one.
    GLint operator[](const char* name) {
        auto it = Locations.find(name);
        if (it == Locations.end()) it = Locations.emplace(name, glGetUniformLocation(Id, name)).first;
        return it->second;
    }
};

// The GL objects for one mesh. Version is the mesh version they were filled from, and LastFrame
// the last frame that asked for them.
struct GpuMesh {
    GLuint Vao = 0, Vbo = 0, Ibo = 0;
    uint32_t Version = 0;
    int LastFrame = 0;
};

// The same bookkeeping for a texture.
struct GpuTexture {
    GLuint Id = 0;
    uint32_t Version = 0;
    int LastFrame = 0;
};

} // namespace

// Everything the backend owns on the GPU, plus the frame counter that serves as the clock for
// eviction. The maps are keyed by id and do not keep the mesh or texture itself alive.
struct GlRenderBackend::State {
    EGlDialect Dialect = EGlDialect::Desktop33;
    // Built on first use; LitTextured on the first textured material (most scenes never need it).
    // Lit[variant]: bit 0 textured, bit 1 lit per vertex (a material without a highlight), bit 2
    // a mesh with vertex colours.
    Program Lit[8], Outline, BatchProgram;
    std::unordered_map<uint64_t, GpuMesh> Meshes;
    std::unordered_map<uint64_t, GpuTexture> Textures;
    GLuint BatchVao = 0, BatchVbo = 0, BatchIbo = 0;
    glm::ivec2 Size{1, 1};
    int Frame = 0;
    bool FrameDrawn = false;

    // Returns the GPU copy of a mesh, refilling it when the versions differ. The stamp comes first
    // so that an unchanged mesh also counts as used. The reference stays valid while other entries
    // are added, since an unordered_map does not move its elements.
    GpuMesh& Upload(const Mesh& mesh) {
        auto& gpu = Meshes[mesh.Id()];
        gpu.LastFrame = Frame;
        if (gpu.Version == mesh.Version()) return gpu;
        mesh.Validate();
        if (!gpu.Vao) {
            glGenVertexArrays(1, &gpu.Vao);
            glGenBuffers(1, &gpu.Vbo);
            glGenBuffers(1, &gpu.Ibo);
        }
        // A vertex is position, normal and uv, 8 floats or 32 bytes. Vertex colours add 3 more,
        // giving 11 floats or 44 bytes. DrawMeshes picks the VERTEX_COLOR variant by the same
        // test, so shader and layout must keep agreeing.
        const bool colored = !mesh.Colors.empty();
        const int floats = colored ? 11 : 8;
        std::vector<float> interleaved;
        interleaved.reserve(mesh.Positions.size() * static_cast<size_t>(floats));
        // Normals, uvs and any colours are indexed by the position's index, so each of those lists
        // must be at least as long as Positions.
        for (size_t i = 0; i < mesh.Positions.size(); ++i) {
            const auto& p = mesh.Positions[i];
            const auto& n = mesh.Normals[i];
            const auto& uv = mesh.Uvs[i];
            interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
            if (colored) interleaved.insert(interleaved.end(), {mesh.Colors[i].r, mesh.Colors[i].g, mesh.Colors[i].b});
        }
        // The vertex array has to be bound before the rest: it records the attribute layout and
        // the index buffer, so a draw later binds only the vertex array.
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)), mesh.Indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = floats * static_cast<GLsizei>(sizeof(float));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        if (colored) {
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        } else {
            // The vertex array is reused across versions. If a mesh had colours and lost them,
            // attribute 3 would otherwise stay enabled with the old 44-byte stride.
            glDisableVertexAttribArray(3);
        }
        // Recorded last, so a throw further up leaves the old version in place and the next draw
        // tries the upload again.
        gpu.Version = mesh.Version();
        return gpu;
    }

    // Returns the GL name of a texture, uploading it when the versions differ. The early return
    // binds nothing, so callers bind the result themselves. A real upload goes to whichever
    // texture unit is active, and both callers select unit 0 beforehand.
    GLuint Upload(const Texture& texture) {
        auto& gpu = Textures[texture.Id()];
        gpu.LastFrame = Frame;
        if (gpu.Version == texture.Version()) return gpu.Id;
        if (!gpu.Id) glGenTextures(1, &gpu.Id);
        glBindTexture(GL_TEXTURE_2D, gpu.Id);
        // GL assumes rows padded to 4 bytes by default. A one-byte-per-pixel image 5 wide would
        // then be read as 8 bytes a row and come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Filters and the level count first: the driver then sizes the storage once, at level 0.
        const bool linear = texture.Filter() == Texture::EFilter::Linear;
        const auto* levels = linear ? &texture.MipLevels() : nullptr;
        // The highest level index equals the number of extra levels, as level 0 is the image
        // itself: 3 mips give levels 0 to 3. Without this limit GL expects a full chain, and a
        // mipmapped filter on an incomplete one does not sample the image.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels ? static_cast<GLint>(levels->size()) : 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Coverage is one red byte a pixel, read as (1, 1, 1, red) through the texture's swizzle.
        // WebGL has no swizzle: there it goes up as white RGBA, made for the upload only.
        const bool coverage = texture.Format() == Texture::EFormat::Coverage8;
        const bool expand = coverage && Dialect == EGlDialect::Es30;
        if (coverage && !expand) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        const GLint internal = coverage && !expand ? GL_R8 : GL_RGBA8;
        const GLenum format = coverage && !expand ? GL_RED : GL_RGBA;
        // Declared outside the lambda so that the levels share one buffer. GL copies the pixels
        // before glTexImage2D returns, so the next level may overwrite it.
        std::vector<uint8_t> white;
        auto upload = [&](GLint level, int width, int height, const std::vector<uint8_t>& pixels) {
            const uint8_t* data = pixels.data();
            if (expand) {
                // Each coverage byte becomes four: a value of 128 turns into 255, 255, 255, 128.
                white.assign(pixels.size() * 4, 255);
                for (size_t i = 0; i < pixels.size(); ++i) white[i * 4 + 3] = pixels[i];
                data = white.data();
            }
            glTexImage2D(GL_TEXTURE_2D, level, internal, width, height, 0, format, GL_UNSIGNED_BYTE, data);
        };
        upload(0, texture.Width(), texture.Height(), texture.Pixels());
        // Mip levels come from the texture, made on the CPU: glGenerateMipmap is slow on software
        // renderers, and a loader can make them off the main thread ahead of the first frame.
        if (levels) {
            for (size_t i = 0; i < levels->size(); ++i)
                upload(static_cast<GLint>(i + 1), (*levels)[i].Width, (*levels)[i].Height, (*levels)[i].Pixels);
            // The driver holds the levels now; an upload again (a change, or after an eviction)
            // makes them again.
            texture.ReleaseMipLevels();
        }
        gpu.Version = texture.Version();
        return gpu.Id;
    }

    // Frees entries whose last use lies 600 or more frames back. Something last drawn in frame 100
    // survives the end of frame 699 and goes at the end of frame 700. Drawing it again makes a new
    // entry and a full upload.
    void Evict() {
        std::erase_if(Meshes, [&](auto& entry) {
            if (Frame - entry.second.LastFrame < EvictAfterFrames) return false;
            glDeleteVertexArrays(1, &entry.second.Vao);
            glDeleteBuffers(1, &entry.second.Vbo);
            glDeleteBuffers(1, &entry.second.Ibo);
            return true;
        });
        std::erase_if(Textures, [&](auto& entry) {
            if (Frame - entry.second.LastFrame < EvictAfterFrames) return false;
            glDeleteTextures(1, &entry.second.Id);
            return true;
        });
    }

    void SetViewport(const glm::ivec4& viewport) { glViewport(viewport.x, viewport.y, viewport.z, viewport.w); }
};

// Builds the batch program and records the batch vertex layout once. The buffers are still empty
// here; DrawBatch fills them on each call.
GlRenderBackend::GlRenderBackend(EGlDialect dialect) : _state(std::make_unique<State>()) {
    auto& s = *_state;
    s.Dialect = dialect;
    // The lit and outline programs are built on their first draw: the first frame of a program
    // (a splash, a menu) often draws only batches, and each GLSL compile costs milliseconds on a
    // software renderer.
    s.BatchProgram.Build(dialect, GlShaders::BatchVertex, GlShaders::BatchFragment);
    glGenVertexArrays(1, &s.BatchVao);
    glGenBuffers(1, &s.BatchVbo);
    glGenBuffers(1, &s.BatchIbo);
    glBindVertexArray(s.BatchVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.BatchVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.BatchIbo);
    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Uv)));
    glEnableVertexAttribArray(2);
    // The colour is four bytes, and GL_TRUE maps 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Color)));
    glBindVertexArray(0);
    // Scene meshes wind outward faces clockwise on screen: the scene is left-handed.
    glFrontFace(GL_CW);
}

// Deletes the GL objects by hand, since the maps hold plain names that free nothing by themselves.
// The context must still be current.
GlRenderBackend::~GlRenderBackend() {
    auto& s = *_state;
    for (auto& [id, mesh] : s.Meshes) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ibo);
    }
    for (auto& [id, texture] : s.Textures) glDeleteTextures(1, &texture.Id);
    glDeleteVertexArrays(1, &s.BatchVao);
    glDeleteBuffers(1, &s.BatchVbo);
    glDeleteBuffers(1, &s.BatchIbo);
    // Variants that were never drawn still have Id 0 and are passed over.
    for (const Program& p : s.Lit)
        if (p.Id) glDeleteProgram(p.Id);
    if (s.Outline.Id) glDeleteProgram(s.Outline.Id);
    glDeleteProgram(s.BatchProgram.Id);
}

// Starts a frame: advances the clock and resets the stats, apart from Frames, which carries the
// running count. The size is raised to at least 1 by 1, so a 0 by 0 window still leaves a valid
// size for reading back.
void GlRenderBackend::BeginFrame(glm::ivec2 drawableSize) {
    auto& s = *_state;
    ++s.Frame;
    s.Size = glm::max(drawableSize, glm::ivec2(1));
    s.FrameDrawn = true;
    _stats = {};
    _stats.Frames = s.Frame;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Clears one viewport's rectangle. glClear ignores the viewport but obeys the scissor and the
// depth mask, so the scissor confines it and depth writes must be on, or the old depth would
// remain. DepthOnly keeps the colours already there.
void GlRenderBackend::Clear(const glm::ivec4& viewport, EClearFlags flags, const Color& color) {
    if (flags == EClearFlags::Nothing) return;
    ++_stats.Clears;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glDepthMask(GL_TRUE);
    // Nothing draws with the stencil, so it is cleared with the depth: a software renderer then
    // fills the combined depth-stencil words instead of keeping the stencil bits of each.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (flags == EClearFlags::Color) {
        glClearColor(color.r, color.g, color.b, color.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Draws meshes in the order given, changing program, blend and depth state only where neighbouring
// draws differ. Runs of similar materials are therefore cheaper, but the order is never altered
// here.
void GlRenderBackend::DrawMeshes(const RenderView& view, const LightParams& light, std::span<const MeshDraw> draws) {
    if (draws.empty()) return;
    auto& s = *_state;
    s.SetViewport(view.Viewport);
    const glm::mat4 viewProjection = view.Projection * view.View;
    // The shaders want a unit vector towards the light, while Direction says where the light
    // travels. Direction must not have zero length.
    const glm::vec3 toLight = -glm::normalize(light.Direction);
    const glm::vec3 lightColor = light.Color * light.Intensity;
    // Starts empty on each call because outlines and batches switch the GL program in between.
    Program* current = nullptr;
    bool setUp[8] = {}; // per program variant, for this call
    auto use = [&](bool textured, bool perVertex, bool colored) {
        // Textured with a highlight and vertex colours gives 1 + 0 + 4 = variant 5.
        const int variant = (textured ? 1 : 0) | (perVertex ? 2 : 0) | (colored ? 4 : 0);
        Program& p = s.Lit[variant];
        if (!p.Id)
            p.Build(s.Dialect, GlShaders::LitVertex, GlShaders::LitFragment,
                    std::string(textured ? "#define TEXTURED\n" : "") + (perVertex ? "#define LIGHT_PER_VERTEX\n" : "") +
                        (colored ? "#define VERTEX_COLOR\n" : ""));
        if (current == &p) return;
        current = &p;
        glUseProgram(p.Id);
        // Uniform values stay with their program, so coming back to a variant within this call
        // needs only glUseProgram. A new call sets them again, as the view or light may have
        // changed.
        if (setUp[variant]) return;
        setUp[variant] = true;
        glUniformMatrix4fv(p["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(p["uToLight"], 1, glm::value_ptr(toLight));
        glUniform3fv(p["uLightColor"], 1, glm::value_ptr(lightColor));
        glUniform3fv(p["uAmbient"], 1, glm::value_ptr(light.Ambient));
        glUniform3fv(p["uCameraPosition"], 1, glm::value_ptr(view.CameraPosition));
        if (textured) glUniform1i(p["uTexture"], 0);
    };
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // -1 equals neither 0 nor 1, so the first draw sets both states whatever was left behind.
    int blended = -1, depthTested = -1; // unknown
    for (const auto& draw : draws) {
        if (!draw.Mesh || !draw.Material) throw std::invalid_argument("mesh draw without mesh or material");
        const SubMesh sub = draw.Mesh->GetSubMesh(draw.SubMesh);
        const Material& m = *draw.Material;
        GpuMesh& gpu = s.Upload(*draw.Mesh);
        use(m.MainTexture != nullptr, m.Specular <= 0.0f, !draw.Mesh->Colors.empty());
        Program& p = *current;
        if (m.MainTexture) glBindTexture(GL_TEXTURE_2D, s.Upload(*m.MainTexture));
        if (blended != static_cast<int>(m.Transparent)) {
            blended = m.Transparent;
            if (m.Transparent) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        if (depthTested != static_cast<int>(m.DepthTest)) {
            depthTested = m.DepthTest;
            if (m.DepthTest) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST); // nor depth writes
        }
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
        // Scaling x by 2 halves a normal's x instead of doubling it; the shader normalises the
        // length afterwards.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(draw.Model));
        glUniformMatrix4fv(p["uModel"], 1, GL_FALSE, glm::value_ptr(draw.Model));
        glUniformMatrix3fv(p["uNormalMatrix"], 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // An opaque material ignores the alpha of its base colour.
        const Color color = m.Transparent ? m.BaseColor : Color(glm::vec3(m.BaseColor), 1.0f);
        glUniform4fv(p["uColor"], 1, glm::value_ptr(color));
        glUniform3fv(p["uEmission"], 1, glm::value_ptr(m.Emission));
        glUniform1f(p["uSpecular"], std::max(m.Specular, 0.0f));
        glBindVertexArray(gpu.Vao);
        // The last argument is a byte offset into the bound index buffer: IndexStart 300 with
        // 4-byte indices means byte 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(sub.IndexStart) * sizeof(uint32_t)));
        ++_stats.MeshDraws;
        _stats.MeshTriangles += static_cast<int>(sub.IndexCount / 3);
    }
    // Depth writes go back on because a transparent last draw turned them off.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Draws each mesh once more, swollen along its normals and with front faces culled. Where the mesh
// itself is already in the depth buffer it hides the middle, and only the rim outside its
// silhouette shows.
void GlRenderBackend::DrawOutlines(const RenderView& view, std::span<const OutlineDraw> outlines) {
    if (outlines.empty()) return;
    auto& s = *_state;
    s.SetViewport(view.Viewport);
    auto& p = s.Outline;
    if (!p.Id) p.Build(s.Dialect, GlShaders::OutlineVertex, GlShaders::OutlineFragment);
    glUseProgram(p.Id);
    // The shader turns pixels into clip units with this size. A width of 2 in an 800-pixel
    // viewport moves a vertex by 2 * 2 / 800 = 0.005, and since 800 pixels span 2 units, that is 2
    // pixels.
    glUniform2f(p["uViewportSize"], static_cast<float>(view.Viewport.z), static_cast<float>(view.Viewport.w));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glDisable(GL_BLEND);
    const glm::mat4 viewProjection = view.Projection * view.View;
    for (const auto& outline : outlines) {
        if (!outline.Mesh) throw std::invalid_argument("outline draw without mesh");
        GpuMesh& gpu = s.Upload(*outline.Mesh);
        const glm::mat4 mvp = viewProjection * outline.Model;
        glUniformMatrix4fv(p["uModelViewProjection"], 1, GL_FALSE, glm::value_ptr(mvp));
        glUniform1f(p["uWidth"], outline.Width);
        glUniform4fv(p["uColor"], 1, glm::value_ptr(outline.Color));
        glBindVertexArray(gpu.Vao);
        // Uses the whole index list, so the outline goes around all submeshes together.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(outline.Mesh->Indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_stats.OutlineDraws;
    }
    glCullFace(GL_BACK);
    glBindVertexArray(0);
}

// Sends the whole batch to the shared buffers once, then issues one draw per command in order.
// Depth is at most tested and never written, so a batch cannot hide what is drawn after it.
void GlRenderBackend::DrawBatch(const glm::mat4& viewProjection, const glm::ivec4& viewport, const Batch& batch,
                                EDepthTest depth) {
    if (batch.Empty()) return;
    auto& s = *_state;
    s.SetViewport(viewport);
    auto& p = s.BatchProgram;
    glUseProgram(p.Id);
    glUniformMatrix4fv(p["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(p["uTexture"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.BatchVao);
    // Orphan and refill: the driver need not wait for the previous draw from these buffers.
    glBindBuffer(GL_ARRAY_BUFFER, s.BatchVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices.size() * sizeof(BatchVertex)), batch.Vertices.data(), GL_STREAM_DRAW);
    // No bind is needed for the indices: the vertex array bound above remembers its index buffer.
    // The vertex buffer binding is not part of that state, hence the explicit bind for it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices.size() * sizeof(uint32_t)), batch.Indices.data(), GL_STREAM_DRAW);
    if (depth == EDepthTest::Off) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const auto& command : batch.Commands) {
        // Skipped before the texture upload, so an empty command neither keeps a texture alive nor
        // counts in the stats.
        if (command.IndexCount == 0) continue;
        // With 12 indices, start 6 and count 6 just fits; a count of 7 throws.
        if (static_cast<size_t>(command.IndexStart) + command.IndexCount > batch.Indices.size())
            throw std::invalid_argument("batch command outside the index list");
        // A command without a texture gets the white one, so the same shader, which multiplies
        // texture by vertex colour, serves both kinds.
        glBindTexture(GL_TEXTURE_2D, s.Upload(command.Texture ? *command.Texture : Texture::White()));
        if (command.Blend == EBlend::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (command.Clip) {
            const Rect& c = *command.Clip;
            glEnable(GL_SCISSOR_TEST);
            // The clip goes to GL as it is: framebuffer pixels counted from the bottom left, not
            // relative to the viewport, with fractions cut off, so 10.7 becomes 10.
            glScissor(static_cast<GLint>(c.Min.x), static_cast<GLint>(c.Min.y), static_cast<GLsizei>(c.Size().x),
                      static_cast<GLsizei>(c.Size().y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(command.IndexStart) * sizeof(uint32_t)));
        ++_stats.BatchCommands;
        _stats.BatchTriangles += static_cast<int>(command.IndexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Runs after the frame's draws, so whatever they used carries the current stamp and is kept.
void GlRenderBackend::EndFrame() { _state->Evict(); }

bool GlRenderBackend::ReadPixels(Image& out) { return ReadPixelRows(0, _state->Size.y, out); }

// Answers (0, 0) until the first BeginFrame.
glm::ivec2 GlRenderBackend::PixelsSize() const { return _state->FrameDrawn ? _state->Size : glm::ivec2(0); }

// Reads a band of rows, counted from the top, and returns false without touching the image if no
// frame has begun or the band does not fit. In a frame 100 high, top 10 and rows 20 start at GL
// row 100 - 10 - 20 = 70 and cover rows 70 to 89.
bool GlRenderBackend::ReadPixelRows(int top, int rows, Image& out) {
    auto& s = *_state;
    if (!s.FrameDrawn || top < 0 || rows <= 0 || top + rows > s.Size.y) return false;
    const int w = s.Size.x;
    const size_t stride = static_cast<size_t>(w) * 4;
    out.Width = w;
    out.Height = rows;
    out.Rgba.resize(stride * static_cast<size_t>(rows));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: read the band in place, then turn it top row first.
    glReadPixels(0, s.Size.y - top - rows, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, out.Rgba.data());
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the middle
    // one stays put.
    for (int y = 0; y < rows / 2; ++y) {
        uint8_t* a = out.Rgba.data() + static_cast<size_t>(y) * stride;
        std::swap_ranges(a, a + stride, out.Rgba.data() + static_cast<size_t>(rows - 1 - y) * stride);
    }
    // Clears and blending can leave any alpha in the framebuffer, so the picture is made fully
    // opaque.
    for (size_t i = 3; i < out.Rgba.size(); i += 4) out.Rgba[i] = 255;
    return true;
}

} // namespace engine
