#pragma once
// Resource pictures as PNG files, for the desktop, which shows files rather than resources.
#include <string>

#include "framework/ui/resources/Resources.h"

namespace PngEncoder {

// The picture as an 8-bit RGBA PNG; the transparent pixels get alpha 0. The image data is
// kept in stored (uncompressed) deflate blocks, which every PNG reader accepts. With nScale
// above 1 each pixel becomes a square block of nScale by nScale pixels: the art keeps its
// sharp edges at a larger size, where smooth scaling would blur it.
std::string Encode(const BitmapResource& bitmap, int nScale = 1);

}  // namespace PngEncoder
