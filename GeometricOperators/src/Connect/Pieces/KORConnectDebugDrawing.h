#ifndef KORConnectDebugDrawing_h
#define KORConnectDebugDrawing_h

#include <mutex>

class KORGeoFactory;

// Where the connect pieces draw their tracks when a debug switch is set (KORConnectDebug.h): a
// container of the process, one per resolution, never the caller's, so that no save of the caller's
// holds a drawing. The drawings are free geometry (points and lines in space) that refer to nothing of
// the caller's, and they stay until the process ends. A drawing holds the container while it lives.
class KORConnectDebugDrawing
{
public:
  explicit KORConnectDebugDrawing(double iResolution);
  KORConnectDebugDrawing(const KORConnectDebugDrawing&) = delete;
  KORConnectDebugDrawing& operator=(const KORConnectDebugDrawing&) = delete;

  // Null when no container can be made.
  KORGeoFactory* Factory() const { return _factory; }

  // The drawings' container for that resolution (made when there is none yet), for those who read them.
  static KORGeoFactory* Container(double iResolution);

private:
  std::unique_lock<std::mutex> _lock;
  KORGeoFactory* _factory;
};

#endif
