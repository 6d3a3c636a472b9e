#ifndef KOR2DViewer_h
#define KOR2DViewer_h

#include "KOR2DViewpoint.h"
#include "KORDialog.h"
#include "KORRender.h"

#include <vector>

class KORRep;

// A 2D viewer widget that records instead of drawing: the representations added to it (main and
// overlay), its size in pixels, the millimetres of a pixel and its viewpoint (model units per
// millimetre). Draw renders every representation into a fresh recording render, which stays readable
// until the next Draw, counts the drawing and sends VIEWER_UPDATE() to its subscribers.
class KOR2DViewer : public KORDialog
{
public:
  KOR2DViewer(KORDialog* iParent, const char* iName, int iWidth = 400, int iHeight = 300);
  ~KOR2DViewer() override;

  static const char* VIEWER_UPDATE();
  // The viewer a null viewer stands for; the last one made until another is set or it goes.
  static KOR2DViewer* GetCurrentViewer();
  static void SetCurrentViewer(KOR2DViewer* iViewer);

  // Null or a representation already there adds nothing.
  void AddRep(KORRep* iRep);
  void AddRepOverlay(KORRep* iRep);
  void RemoveRep(const KORRep* iRep);
  bool HasRep(const KORRep* iRep) const;
  const std::vector<KORRep*>& GetReps() const { return _reps; }
  const std::vector<KORRep*>& GetOverlayReps() const { return _overlays; }

  // Size in pixels; negative values are taken as 0.
  void SetGraphicSize(int iWidth, int iHeight);
  void GetGraphicSize(int& oWidth, int& oHeight) const;
  float GetMMInSupportUnit() const { return _mmPerPixel; }
  void SetMMInSupportUnit(float iMM);
  float GetRatioWH() const;
  // Model units per millimetre on the screen (positive and finite, else kept).
  void SetMMFromModelRatio(float iRatio);
  float GetMMFromModelRatio() const { return _viewpoint.GetModelPerMM(); }
  KOR2DViewpoint* GetMain2DViewpoint() { return &_viewpoint; }

  // Frames the view on a model box: the box's lower left corner at the origin, the ratio fitting both
  // sides in the support. A box that is empty, inverted or not finite changes nothing (0 answered).
  int ReframeOn(float iXMin, float iXMax, float iYMin, float iYMax);
  int GetReframeCount() const { return _reframes; }

  void Draw();
  int GetDrawCount() const { return _draws; }
  const KORRender& GetRender() const { return _render; }

private:
  static void DrawRep(KORRender& ioRender, KORRep* iRep);

  std::vector<KORRep*> _reps;
  std::vector<KORRep*> _overlays;
  int _width;
  int _height;
  float _mmPerPixel = 0.25f;
  KOR2DViewpoint _viewpoint;
  KORRender _render;
  int _draws = 0;
  int _reframes = 0;
};

#endif
