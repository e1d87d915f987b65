/*
 * Decodes image files in main memory and uploads them as GL textures. load() passes what decode()
 * made to the constructor, which copies it to the graphics card. Making, updating and deleting a
 * texture each raise one shared count, by which Renderer::endFrame knows that a repeated frame
 * might show other pixels.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

int g_liveCount = 0;
uint64_t g_changeCount = 0;

// Opaque when the file has no alpha channel.
Surface decode(const std::string& path, bool& opaque) {
  Surface image(IMG_Load(path.c_str()));
  if (!image) return nullptr;
  // Read before the conversion, which gives every image an alpha channel.
  opaque = image->format->format == SDL_PIXELFORMAT_RGB24;
  if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only once the new one is made; a failed conversion leaves image
    // null.
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image || opaque) return image;
  // SDL premultiplies only ARGB, but just the place of alpha matters, and that is the same.
  SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                       SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
  return image;
}

}  // namespace

Texture::Texture(int width, int height, const uint8_t* pixels, bool opaque)
    : m_width(width), m_height(height), m_opaque(opaque) {
  ++g_liveCount;
  ++g_changeCount;
  // Given no pixels, OpenGL would leave the contents undefined, so zeros are uploaded instead.
  const std::vector<uint8_t> blank(pixels ? 0 : static_cast<size_t>(width) * height * 4);
  glGenTextures(1, &m_handle);
  glBindTexture(GL_TEXTURE_2D, m_handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and no
  // mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels ? pixels : blank.data());
}

Texture::~Texture() {
  --g_liveCount;
  ++g_changeCount;
  glDeleteTextures(1, &m_handle);
}

RefPtr<Texture> Texture::load(const std::string& fileName) {
  bool opaque = false;
  const Surface image = decode(FileUtils::getInstance()->fullPath(fileName), opaque);
  if (!image) {
    logMissing("image", fileName);
    return nullptr;
  }
  return make<Texture>(image->w, image->h, static_cast<const uint8_t*>(image->pixels), opaque);
}

void Texture::update(int x, int y, int width, int height, const uint8_t* pixels) {
  ++g_changeCount;
  glBindTexture(GL_TEXTURE_2D, m_handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int Texture::liveCount() { return g_liveCount; }

uint64_t Texture::changeCount() { return g_changeCount; }

}  // namespace engine
