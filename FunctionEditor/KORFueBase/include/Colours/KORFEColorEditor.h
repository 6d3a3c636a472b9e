#ifndef KORFEColorEditor_h
#define KORFEColorEditor_h

#include "KORDlgFrame.h"
#include "KORString.h"

#include <memory>

class KOR2DManipulator;
class KOR2DViewer;
class KORDlgLabel;
class KORFEColorEditorNotification;
class KORRep;

// A colour picker in hue, lightness and saturation (0-240): a hue/saturation field, a lightness strip
// with an arrow at the chosen lightness and a preview. Releasing the mouse in a field sends a
// KORFEColorEditorNotification to the father.
class KORFEColorEditor : public KORDlgFrame
{
public:
  KORFEColorEditor(KORDialog* iFather, const KORString& iName, unsigned long iStyle);
  ~KORFEColorEditor() override;

  std::string GetResourceFilename(int iLevel) const override;

  void SetColor(int iRed, int iGreen, int iBlue);
  void GetColor(int& oRed, int& oGreen, int& oBlue, int& oHue, int& oSaturation, int& oLightness) const;
  // The same as fractions: red, green and blue over 255, the others over 240.
  void GetColor(double& oRed, double& oGreen, double& oBlue, double& oHue, double& oSaturation,
                double& oLightness) const;

  // A pick in the field at (x, y): hue = int(x + 0.5) in 0-239, saturation = int(y + 0.5) in 0-240.
  void PickHueSaturation(double iX, double iY);
  // A pick on the strip at height y: lightness = int(y + 0.5) in 0-240.
  void PickLightness(double iY);
  // The end of a manipulation in either field.
  void SendColorNotification();
  int GetNotificationCount() const { return _notificationCount; }

  KOR2DViewer* GetTargetViewer() const { return _target; }
  KOR2DViewer* GetLuminanceViewer() const { return _luminance; }
  KOR2DViewer* GetPreviewViewer() const { return _preview; }
  KOR2DManipulator* GetTargetIndicator() const { return _targetIndicator; }
  KOR2DManipulator* GetLuminanceIndicator() const { return _luminanceIndicator; }
  KORRep* GetImageRep() const { return _imageRep; }
  KORRep* GetCrossHairRep() const { return _crossHairRep; }
  KORRep* GetStripRep() const { return _stripRep; }
  KORRep* GetArrowRep() const { return _arrowRep; }
  KORRep* GetPreviewRep() const { return _previewRep; }
  int GetImageWidth() const { return _imageWidth; }
  int GetImageHeight() const { return _imageHeight; }

private:
  void BuildWidgets();
  void LoadImage();
  void MakeIndicators();
  void RecomputeRGB();
  void DrawPreview();
  void DrawStrip();
  void DrawArrow();
  void DrawCrossHair();
  // Replaces *ioRep in the viewer by iNew.
  void Replace(KOR2DViewer* iViewer, KORRep*& ioRep, KORRep* iNew);
  static double IndicatedCoordinate(KOR2DManipulator* iIndicator, int iAxis);

  void TargetPicked(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void LuminancePicked(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EndPick(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  int _red = 35;
  int _green = 100;
  int _blue = 200;
  int _hue = 0;
  int _saturation = 0;
  int _lightness = 0;
  KORDlgFrame* _targetFrame = nullptr;
  KORDlgFrame* _previewFrame = nullptr;
  KOR2DViewer* _target = nullptr;
  KOR2DViewer* _luminance = nullptr;
  KOR2DViewer* _preview = nullptr;
  KORDlgLabel* _comment = nullptr;
  KORRep* _imageRep = nullptr;
  KORRep* _crossHairRep = nullptr;
  KORRep* _stripRep = nullptr;
  KORRep* _arrowRep = nullptr;
  KORRep* _previewRep = nullptr;
  KORRep* _targetBackground = nullptr;
  KORRep* _luminanceBackground = nullptr;
  KOR2DManipulator* _targetIndicator = nullptr;
  KOR2DManipulator* _luminanceIndicator = nullptr;
  // The last notification sent, kept until the next one or the editor's end.
  std::unique_ptr<KORFEColorEditorNotification> _notification;
  int _notificationCount = 0;
  int _imageWidth = 240;
  int _imageHeight = 240;
};

#endif
