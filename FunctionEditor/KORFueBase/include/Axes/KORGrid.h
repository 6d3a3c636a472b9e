#ifndef KORGrid_h
#define KORGrid_h

#include "KORGraphicObj.h"

class KORGridRep;
class KORXAxis;
class KORYAxis;

// Grid lines at the values to display of the X axis and of one Y axis.
class KORGrid : public KORGraphicObj
{
public:
  // Subscribes to nothing: SetXAxis does.
  KORGrid(KORXAxis* iXAxis, KORYAxis* iYAxis);
  ~KORGrid() override;

  virtual void SetXAxis(KORXAxis* iAxis);
  virtual KORXAxis* GetXAxis();
  virtual void SetYAxis(KORYAxis* iAxis);
  virtual KORYAxis* GetYAxis();
  // Made on first call.
  virtual KORGridRep* GetRep();

  void Undisplay(KOR2DViewer* iViewer) override;
  void Update() override;
  void BuildDisplay(KOR2DViewer* iViewer) override;
  const char* GetClassNameW() override { return "KORGrid"; }

private:
  friend class KORGridRep;
  void XAxisUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DropXAxisCallback();

  KORXAxis* _xAxis = nullptr;
  KORYAxis* _yAxis = nullptr;
  KORGridRep* _rep = nullptr;
  KORCallback _xCallback = 0;
};

#endif
