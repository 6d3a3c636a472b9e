#ifndef KOROffscreenRenderer_h
#define KOROffscreenRenderer_h

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

class KORPixelImage;
class KORRep;
struct KORPrintView;

// The process's one off-screen renderer: Mesa's software OpenGL on EGL's surfaceless platform (no
// display server), a context without surface drawing into a framebuffer object. Started on first use;
// each image is drawn in the calling thread, one at a time, the context released after each. It runs
// until the process ends: ending the display would unload the driver, and what the driver keeps until
// exit could then no longer be told apart by its library's name from a leak of ours.
class KOROffscreenRenderer
{
public:
  static KOROffscreenRenderer& Get();

  // Starts on the first call; answers whether it runs (later calls answer the first's result).
  bool Start();
  // iRep drawn in iView (fitted when null), 3D primitives or 2D ones (iPlanar), on iSupport; null when
  // not started, for sizes out of range or a view that does not hold.
  std::unique_ptr<KORPixelImage> Render(const KORRep& iRep, bool iPlanar, const KORPrintView* iView, int iWidth,
                                        int iHeight, const std::array<uint8_t, 3>& iSupport);

  KOROffscreenRenderer(const KOROffscreenRenderer&) = delete;
  KOROffscreenRenderer& operator=(const KOROffscreenRenderer&) = delete;

private:
  KOROffscreenRenderer();
  ~KOROffscreenRenderer();

  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::mutex _mutex;
};

#endif
