#include "KOROffscreenRenderer.h"

#include "KORPixelImage.h"
#include "KORPrintScene.h"
#include "KORPrintView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace
{
using RendererVector = std::array<double, 3>;

double RendererDot(const RendererVector& iA, const RendererVector& iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

RendererVector RendererCross(const RendererVector& iA, const RendererVector& iB)
{
  return {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
}

bool RendererNormalize(RendererVector& ioVector)
{
  const double length = std::sqrt(RendererDot(ioVector, ioVector));
  if (!std::isfinite(length) || length < 1e-12)
    return false;
  for (double& component : ioVector)
    component /= length;
  return true;
}

bool RendererHasExtension(const char* iList, const char* iName)
{
  if (!iList)
    return false;
  const size_t length = std::strlen(iName);
  for (const char* at = std::strstr(iList, iName); at; at = std::strstr(at + 1, iName))
    if ((at == iList || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
      return true;
  return false;
}

// The view's frame: right, up and direction, square to one another.
struct RendererFrame
{
  RendererVector right;
  RendererVector up;
  RendererVector direction;
};

bool RendererMakeFrame(const KORPrintView& iView, RendererFrame& oFrame)
{
  oFrame.direction = iView.direction;
  if (!RendererNormalize(oFrame.direction))
    return false;
  oFrame.right = RendererCross(oFrame.direction, iView.up);
  if (!RendererNormalize(oFrame.right))
    return false;
  oFrame.up = RendererCross(oFrame.right, oFrame.direction);
  return true;
}

template <class Visit>
void RendererEachPosition(const KORPrintScene& iScene, Visit iVisit)
{
  for (const std::vector<float>* positions : {&iScene.trianglePositions, &iScene.linePositions, &iScene.pointPositions})
    for (size_t i = 0; i + 3 <= positions->size(); i += 3)
      iVisit(RendererVector{(*positions)[i], (*positions)[i + 1], (*positions)[i + 2]});
}

// Centres the scene's outline in the image and scales it to 90% of the side it reaches first.
void RendererFit(const KORPrintScene& iScene, const RendererFrame& iFrame, int iWidth, int iHeight, KORPrintView& ioView)
{
  double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double high[2] = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  double depthSum = 0.0;
  size_t count = 0;
  RendererEachPosition(iScene, [&](const RendererVector& iPoint) {
    const double coordinates[2] = {RendererDot(iPoint, iFrame.right), RendererDot(iPoint, iFrame.up)};
    for (int k = 0; k < 2; ++k)
    {
      low[k] = std::min(low[k], coordinates[k]);
      high[k] = std::max(high[k], coordinates[k]);
    }
    depthSum += RendererDot(iPoint, iFrame.direction);
    ++count;
  });
  if (count == 0)
    return;
  const double middle[2] = {0.5 * (low[0] + high[0]), 0.5 * (low[1] + high[1])};
  const double depth = depthSum / static_cast<double>(count);
  for (int k = 0; k < 3; ++k)
    ioView.centre[k] = middle[0] * iFrame.right[k] + middle[1] * iFrame.up[k] + depth * iFrame.direction[k];
  const double extent[2] = {high[0] - low[0], high[1] - low[1]};
  double scale = std::numeric_limits<double>::max();
  if (extent[0] > 0.0)
    scale = std::min(scale, iWidth / extent[0]);
  if (extent[1] > 0.0)
    scale = std::min(scale, iHeight / extent[1]);
  ioView.scale = scale == std::numeric_limits<double>::max() || !std::isfinite(scale) ? 1.0 : 0.9 * scale;
}

// The matrix (column after column) taking a scene point to OpenGL's clip coordinates.
void RendererProjection(const KORPrintScene& iScene, const KORPrintView& iView, const RendererFrame& iFrame, int iWidth,
                        int iHeight, double oMatrix[16])
{
  double nearest = std::numeric_limits<double>::max();
  double farthest = -std::numeric_limits<double>::max();
  RendererEachPosition(iScene, [&](const RendererVector& iPoint) {
    const double depth = RendererDot(iPoint, iFrame.direction);
    nearest = std::min(nearest, depth);
    farthest = std::max(farthest, depth);
  });
  if (nearest > farthest)
    nearest = farthest = 0.0;
  const double pad = 0.01 * (farthest - nearest) + 1e-6 * std::max(1.0, std::max(std::abs(nearest), std::abs(farthest)));
  nearest -= pad;
  farthest += pad;
  const double rows[3][3] = {{2.0 * iView.scale / iWidth, 0, 0}, {0, 2.0 * iView.scale / iHeight, 0},
                             {0, 0, 2.0 / (farthest - nearest)}};
  const RendererVector* axes[3] = {&iFrame.right, &iFrame.up, &iFrame.direction};
  const double offsets[3] = {RendererDot(iView.centre, iFrame.right), RendererDot(iView.centre, iFrame.up),
                             0.5 * (nearest + farthest)};
  std::fill(oMatrix, oMatrix + 16, 0.0);
  for (int row = 0; row < 3; ++row)
  {
    const double factor = rows[row][row];
    for (int column = 0; column < 3; ++column)
      oMatrix[4 * column + row] = factor * (*axes[row])[column];
    oMatrix[12 + row] = -factor * offsets[row];
  }
  oMatrix[15] = 1.0;
}

// Draws the arrays in pieces whose counts fit OpenGL's sizes.
void RendererDraw(GLenum iMode, const std::vector<float>& iPositions, const std::vector<uint8_t>& iColours, size_t iGroup)
{
  const size_t vertices = iPositions.size() / 3;
  const size_t piece = (size_t{1} << 24) / iGroup * iGroup;
  for (size_t first = 0; first < vertices; first += piece)
  {
    const size_t count = std::min(piece, vertices - first);
    glVertexPointer(3, GL_FLOAT, 0, iPositions.data() + 3 * first);
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, iColours.data() + 3 * first);
    glDrawArrays(iMode, 0, static_cast<GLsizei>(count));
  }
}
} // namespace

struct KOROffscreenRenderer::Impl
{
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint framebuffer = 0;
  GLuint colourBuffer = 0;
  GLuint depthBuffer = 0;
  int bufferWidth = 0;
  int bufferHeight = 0;
  int maxSide = 0;
  KORPrintScene scene;
  // The pixels as read, four bytes each.
  std::vector<uint8_t> readBack;

  bool Start();
  void Stop();
  bool MakeCurrent() { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE; }
  void Release() { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
  bool PrepareBuffers(int iWidth, int iHeight);
  void Draw(const KORPrintView& iView, const RendererFrame& iFrame, int iWidth, int iHeight,
            const std::array<uint8_t, 3>& iSupport);
};

bool KOROffscreenRenderer::Impl::Start()
{
  const char* choice = std::getenv("KOR_PRINT_RENDERER");
  if (choice && std::strcmp(choice, "none") == 0)
    return false;
  if (!RendererHasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
    return false;
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE)
  {
    display = EGL_NO_DISPLAY;
    return false;
  }
  if (!RendererHasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") ||
      eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
    return false;
  // No surface is ever made, but a configuration must name one kind: pbuffers are what the
  // surfaceless platform offers. Without one, a context without configuration where it is allowed.
  const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = EGL_NO_CONFIG_KHR;
  EGLint configs = 0;
  if ((eglChooseConfig(display, attributes, &config, 1, &configs) != EGL_TRUE || configs < 1) &&
      !RendererHasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context"))
    return false;
  if (configs < 1)
    config = EGL_NO_CONFIG_KHR;
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
  if (context == EGL_NO_CONTEXT || !MakeCurrent())
    return false;
  // Framebuffer objects are core from OpenGL 3.0 on.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const bool framebuffers = version && std::atoi(version) >= 3;
  GLint side = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &side);
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  maxSide = std::min({static_cast<int>(side), static_cast<int>(viewport[0]), static_cast<int>(viewport[1])});
  if (framebuffers && maxSide > 0)
  {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colourBuffer);
    glGenRenderbuffers(1, &depthBuffer);
  }
  const bool ready = framebuffers && maxSide > 0 && glGetError() == GL_NO_ERROR;
  Release();
  return ready;
}

void KOROffscreenRenderer::Impl::Stop()
{
  if (display == EGL_NO_DISPLAY)
    return;
  // The context's objects go with it.
  Release();
  if (context != EGL_NO_CONTEXT)
    eglDestroyContext(display, context);
  eglTerminate(display);
  eglReleaseThread();
  display = EGL_NO_DISPLAY;
  context = EGL_NO_CONTEXT;
}

bool KOROffscreenRenderer::Impl::PrepareBuffers(int iWidth, int iHeight)
{
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (iWidth != bufferWidth || iHeight != bufferHeight)
  {
    glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, iWidth, iHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, iWidth, iHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    bufferWidth = iWidth;
    bufferHeight = iHeight;
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR)
    return true;
  // Made again on the next image.
  bufferWidth = bufferHeight = 0;
  return false;
}

void KOROffscreenRenderer::Impl::Draw(const KORPrintView& iView, const RendererFrame& iFrame, int iWidth, int iHeight,
                                      const std::array<uint8_t, 3>& iSupport)
{
  glViewport(0, 0, iWidth, iHeight);
  glClearColor(iSupport[0] / 255.0f, iSupport[1] / 255.0f, iSupport[2] / 255.0f, 1.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  double matrix[16];
  RendererProjection(scene, iView, iFrame, iWidth, iHeight, matrix);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(matrix);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // Faces pushed back a little, so that the lines and points lying on them are seen.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.0f, 1.0f);
  RendererDraw(GL_TRIANGLES, scene.trianglePositions, scene.triangleColours, 3);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glLineWidth(1.0f);
  RendererDraw(GL_LINES, scene.linePositions, scene.lineColours, 2);
  glPointSize(3.0f);
  RendererDraw(GL_POINTS, scene.pointPositions, scene.pointColours, 1);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

KOROffscreenRenderer::KOROffscreenRenderer() = default;

KOROffscreenRenderer::~KOROffscreenRenderer() = default;

KOROffscreenRenderer& KOROffscreenRenderer::Get()
{
  static KOROffscreenRenderer renderer;
  return renderer;
}

bool KOROffscreenRenderer::Start()
{
  static const bool started = [this] {
    const std::lock_guard<std::mutex> lock(_mutex);
    auto impl = std::make_unique<Impl>();
    if (!impl->Start())
    {
      impl->Stop();
      return false;
    }
    _impl = std::move(impl);
    return true;
  }();
  return started;
}

std::unique_ptr<KORPixelImage> KOROffscreenRenderer::Render(const KORRep& iRep, bool iPlanar, const KORPrintView* iView,
                                                            int iWidth, int iHeight, const std::array<uint8_t, 3>& iSupport)
{
  if (!Start())
    return nullptr;
  const std::lock_guard<std::mutex> lock(_mutex);
  if (iWidth < 1 || iHeight < 1 || iWidth > std::min(_impl->maxSide, KORPixelImage::MaxSide) ||
      iHeight > std::min(_impl->maxSide, KORPixelImage::MaxSide))
    return nullptr;
  KORPrintView view = iView ? *iView : KORPrintView();
  RendererFrame frame;
  if (!RendererMakeFrame(view, frame) || !std::isfinite(view.scale) || view.scale <= 0.0 ||
      !std::all_of(view.centre.begin(), view.centre.end(), [](double iValue) { return std::isfinite(iValue); }))
    return nullptr;
  _impl->scene.Gather(iRep, iPlanar);
  if (!iView)
    RendererFit(_impl->scene, frame, iWidth, iHeight, view);
  std::unique_ptr<KORPixelImage> image = KORPixelImage::CreateFilled(iWidth, iHeight);
  if (!image || !_impl->MakeCurrent())
    return nullptr;
  bool drawn = _impl->PrepareBuffers(iWidth, iHeight);
  if (drawn)
  {
    _impl->Draw(view, frame, iWidth, iHeight, iSupport);
    // Read as the buffer stores it (the driver's fast path), then packed here.
    std::vector<uint8_t>& rgba = _impl->readBack;
    rgba.resize(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, iWidth, iHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    drawn = glGetError() == GL_NO_ERROR;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _impl->Release();
  if (!drawn)
    return nullptr;
  // OpenGL's rows run from the bottom.
  uint8_t* out = image->GetPixels().data();
  for (int row = iHeight - 1; row >= 0; --row)
  {
    const uint8_t* in = _impl->readBack.data() + static_cast<size_t>(row) * static_cast<size_t>(iWidth) * 4;
    for (int x = 0; x < iWidth; ++x, in += 4, out += 3)
    {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
    }
  }
  return image;
}
