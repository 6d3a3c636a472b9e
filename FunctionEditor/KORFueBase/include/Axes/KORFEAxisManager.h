#ifndef KORFEAxisManager_h
#define KORFEAxisManager_h

#include "KORFEListTypes.h"
#include "KORGraphicObj.h"

class KORXAxis;
class KORXYPlotDocument;
class KORYAxis;

// Lays every Y axis out against one common vertical range, so that their zeros line up and a unit of
// x and a unit of y take the same number of pixels.
class KORFEAxisManager : public KORGraphicObj
{
public:
  explicit KORFEAxisManager(KORXYPlotDocument* iDocument);
  ~KORFEAxisManager() override;

  // The common range.
  virtual double GetMin();
  virtual double GetMax();
  // 1-based position, 0 when absent.
  virtual int LocateAxis(KORYAxis* iAxis);
  virtual void SetCallback(KORXAxis* iAxis);
  virtual void RemCallback(KORXAxis* iAxis);
  // Appends an axis not yet listed, then lays out.
  virtual void AddAxis(KORYAxis* iAxis);
  // Removes the axis, without laying out.
  virtual void RemAxis(KORYAxis* iAxis);

  // The layout: the common range and every axis' scale.
  void Update() override;
  void BuildDisplay(KOR2DViewer* iViewer) override;
  void Undisplay(KOR2DViewer* iViewer) override;
  void Dump() override;
  const char* GetClassNameW() override { return "KORFEAxisManager"; }

  KORListPtrKORYAxis* GetAxes() { return _axes; }
  // Plot height per plot width of the viewer (W x H pixels) with the X axis' label of iLabelLength
  // characters: (H - 65)/(W - L), L = 9 x length + 72, when H >= 65 and W > L, else H/W; 1 with no
  // width, with W = L, and when the ratio is not a positive number.
  static double PlotRatio(int iWidth, int iHeight, int iLabelLength);

private:
  void XAxisUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORXYPlotDocument* _document;
  KORListPtrKORYAxis* _axes;
  double _min = -1.0;
  double _max = 1.0;
  KORXAxis* _xAxis = nullptr;
  KORCallback _xCallback = 0;
};

#endif
