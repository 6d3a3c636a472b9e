#ifndef KOREditorPopup_h
#define KOREditorPopup_h

#include "KORFEColor.h"
#include "KORFEPopup.h"
#include "KORUnicodeString.h"

class KOR2DViewer;
class KORDlgCheckButton;
class KORDlgEditor;
class KORDlgIconBox;
class KORDlgRadioButton;
class KORFEColorEditor;
class KORGraphicFunction;
class KORRectangleRep;

// The attributes pop-up of a curve: name, colours, point and line types, thickness, what is shown,
// and its Y axis' name and side. Every change applies at once; OK keeps them, Cancel gives back what
// the curve had at opening. However it closes, the curve's document is unlocked.
class KOREditorPopup : public KORFEPopup
{
public:
  KOREditorPopup(KORGraphicFunction* iCurve, KORDialog* iFather);
  ~KOREditorPopup() override;

  // "KOREditorPopup" at level 0, the host dialog's files after.
  std::string GetResourceFilename(int iLevel) const override;
  void ApplyAndExit() override;
  void Cancel() override;
  void CloseWindow() override;

  KORGraphicFunction* GetCurve() const { return _curve; }
  KORDialog* GetColorWindow() const { return _colorWindow; }
  KORFEColorEditor* GetColorEditor() const { return _colorEditor; }
  KORRectangleRep* GetPointSwatch() const { return _pointSwatch; }
  KORRectangleRep* GetLineSwatch() const { return _lineSwatch; }

private:
  struct Attributes
  {
    KORFEColor line;
    KORFEColor point;
    int lineType = 0;
    int pointType = 0;
    int thickness = 0;
    int visibility = 0;
    KORUnicodeString name;
    int axisVisibility = 0;
    KORUnicodeString axisName;
  };

  void BuildWidgets();
  void Subscribe();
  void Unlock();
  void ColorSwatch(int iData, const KORFEColor& iColor);

  void SetFctName(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void LaunchColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetPointType(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetLineType(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetThickness(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetPointOrLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetAxisName(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetSecondaryAxis(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetColorPoint(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SetColorLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CloseColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CancelColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CloseColorEditor2();

  KORGraphicFunction* _curve;
  Attributes _current;
  Attributes _atOpening;
  KORDlgDialog* _colorWindow = nullptr;
  KORFEColorEditor* _colorEditor = nullptr;
  KORFEColor _colorAtWindowOpening;
  KORDlgEditor* _nameEditor = nullptr;
  KORDlgCheckButton* _pointCheck = nullptr;
  KORDlgCheckButton* _lineCheck = nullptr;
  KORDlgRadioButton* _principalRB = nullptr;
  KORDlgRadioButton* _secondaryRB = nullptr;
  KORDlgEditor* _axisNameEditor = nullptr;
  KORDlgIconBox* _pointTypeBox = nullptr;
  KORDlgIconBox* _lineTypeBox = nullptr;
  KORDlgIconBox* _thicknessBox = nullptr;
  KOR2DViewer* _pointViewer = nullptr;
  KOR2DViewer* _lineViewer = nullptr;
  KORRectangleRep* _pointSwatch = nullptr;
  KORRectangleRep* _lineSwatch = nullptr;
  bool _unlocked = false;
};

#endif
