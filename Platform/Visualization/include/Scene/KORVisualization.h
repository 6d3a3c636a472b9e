#ifndef KORVisualization_h
#define KORVisualization_h

#include "KORPickPath.h"

#include <memory>
#include <vector>

class KORBaseUnknown;
class KORExtIVisu;
class KORNotification;
class KORPathElement;
class KORRep;

// The scene: what the viewers would show, recorded for tests to read instead of drawn. While a scene
// lives it is the current one (scenes nest; the former one comes back when it ends): the model events
// log their dispatches and connections in it and the visualisation manager its commits.
//
// Picks are scripted: a ray from an eye along a direction, with a tolerance in pixels (pixel size in
// world units set on the scene), goes through the triangles and polylines of the representations shown
// (markers count as polylines of one point; plane symbols are not picked). It answers the pick path of
// the nearest primitive: the nearest polyline within the tolerance when it lies no farther than the
// nearest triangle (plus the tolerance), else the nearest triangle; an empty path for a miss, a null or
// zero direction, or a tolerance not positive and finite.
class KORVisualization
{
public:
  struct Dispatched
  {
    KORBaseUnknown* sender;
    std::unique_ptr<KORNotification> notification;
  };
  struct Connection
  {
    KORBaseUnknown* events;
    KORBaseUnknown* object;
    bool connected;
  };

  KORVisualization();
  ~KORVisualization();
  KORVisualization(const KORVisualization&) = delete;
  KORVisualization& operator=(const KORVisualization&) = delete;

  static KORVisualization* GetCurrent();

  // Shows a representation kept by someone else (it must outlive the scene or be hidden first).
  void Show(const KORRep* iRep);
  // Shows what the extension gives (GiveRep), then whatever representation it keeps; the scene holds a
  // reference to the extension. False when it gives no representation.
  bool Show(KORExtIVisu* iExtension);
  void Hide(const KORRep* iRep);
  const std::vector<const KORRep*>& GetShown() const { return _shown; }
  const std::vector<KORExtIVisu*>& GetExtensions() const { return _extensions; }

  void SetPixelSize(double iWorldUnitsPerPixel);
  double GetPixelSize() const { return _pixelSize; }
  KORPickPath Pick(const double iEye[3], const double iDirection[3], double iPixelTolerance) const;
  // The objects of a pick, as the extension shown whose representation it went through decodes them
  // into the path (left as it was when none does); 1 when one did.
  int DecodePick(KORPickPath& iPick, KORPathElement& oPath) const;

  // Logs (senders and objects as given, not held).
  void LogDispatch(KORBaseUnknown* iSender, const KORNotification& iNotification);
  void LogConnection(KORBaseUnknown* iEvents, KORBaseUnknown* iObject, bool iConnected);
  void LogCommit() { ++_commits; }
  const std::vector<Dispatched>& GetDispatches() const { return _dispatches; }
  const std::vector<Connection>& GetConnections() const { return _connections; }
  int GetCommitCount() const { return _commits; }

private:
  KORVisualization* _former;
  std::vector<const KORRep*> _shown;
  std::vector<KORExtIVisu*> _extensions;
  double _pixelSize = 0.01;
  std::vector<Dispatched> _dispatches;
  std::vector<Connection> _connections;
  int _commits = 0;
};

#endif
