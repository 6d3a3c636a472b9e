#ifndef KORPrintRepImage_h
#define KORPrintRepImage_h

#include <array>
#include <cstdint>
#include <memory>

class KORPixelImage;
class KORRep;
struct KORPrintView;

// Images of the recorded scene, rendered off-screen in the calling thread. Each representation is drawn
// with the representations below it: its own points, polylines and triangles in their colours, and its
// graphic primitives in their attribute sets' colours (meshes as their triangles, strips and fans,
// polylines, edges, arcs and markers as lines and points), unlit, on a white support. Every call returns
// a new image owned by the caller, or null: for a null representation, a width or height out of 1 to
// KORPixelImage::MaxSide, or when no renderer could be started (never a blank image in its place).

// Starts the process's renderer on its first call and answers whether it runs; later calls answer the
// first one's result. The environment variable KOR_PRINT_RENDERER set to "none" before that call keeps
// it from starting. The image functions call it themselves.
bool KORStartPrintRenderer();

// The 3D primitives seen along -z with y up, the scene's outline centred and filling 90% of the image's
// width or height, whichever it reaches first.
std::unique_ptr<KORPixelImage> KORPrint3DRepImage(const KORRep* iRep, int iWidth, int iHeight);
// The 3D primitives in the view given (null also for a view whose direction or up is zero, parallel or
// not finite, or whose scale is not finite and positive).
std::unique_ptr<KORPixelImage> KORPrint3DRepImage(const KORRep* iRep, int iWidth, int iHeight, const KORPrintView& iView);
// The 2D primitives (polylines, markers, arcs of circle and ellipse, in (u, v)) and the representations'
// own primitives, seen along -z and fitted as above, on a support of the colour given.
std::unique_ptr<KORPixelImage> KORPrint2DRepImage(const KORRep* iRep, int iWidth, int iHeight,
                                                  std::array<uint8_t, 3> iSupport = {255, 255, 255});

#endif
