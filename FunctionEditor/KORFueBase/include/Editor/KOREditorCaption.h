#ifndef KOREditorCaption_h
#define KOREditorCaption_h

#include "KORFECommand.h"

class KOR2DManipulator;
class KORFunctionDescriptionRep;
class KORGraphicFunction;
class KORXYPlotDocument;

// The legend of an XY plot document: one description line per curve, in caption order (visual order,
// then lower-case name), in the document's caption viewer; a click on a line makes its curve active.
// A change only marks the caption as waiting and redraws the viewer; the lines are rebuilt or moved
// when the viewer's update event comes.
class KOREditorCaption : public KORFECommand
{
public:
  KOREditorCaption(KORXYPlotDocument* iDocument, double iX, double iY);
  ~KOREditorCaption() override;

  // Marks the caption as waiting and redraws the caption viewer.
  void CallCaptionUpdate();
  // Both arguments are ignored.
  virtual void UpdateCaptionDescriptions(double iX, double iY);
  void CreateDescriptions(double iX, double iY);
  void DeleteDescriptions();
  // A click on a line (data: the curve): nothing while the document is locked.
  virtual void ChangeActiveFunction(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve);
  // A curve's update: as CallCaptionUpdate.
  void ReceiveUpdate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  // Does nothing.
  virtual void Update(double iX, double iY);
  virtual double GetXPosition();
  virtual double GetYPosition();
  virtual int GetWidth();
  virtual int GetHeight();
  virtual int IsCaptionWaitingForUpdate();
  virtual void SetUpdateWaitingStatus(int iWaiting);
  virtual const char* GetClassNameW();

  int GetNumberOfDescriptions() const { return _count; }
  // Rank from 1; null outside.
  KORFunctionDescriptionRep* GetDescription(int iRank) const;
  KOR2DManipulator* GetDescriptionManipulator(int iRank) const;

private:
  void ActivateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  bool Corners(double& oX0, double& oY0, double& oX1, double& oY1, int& oWidth);
  void RedrawViewer();

  KORXYPlotDocument* _document;
  double _x;
  double _y;
  int _count = 0;
  KORFunctionDescriptionRep** _descriptions = nullptr;
  KOR2DManipulator** _manipulators = nullptr;
  int _waiting = 0;
};

#endif
