#ifndef KORGraphicObj_h
#define KORGraphicObj_h

#include "KORFECommand.h"
#include "KORFEColor.h"
#include "KORUnicodeString.h"

class KOR2DViewer;

// Base of every drawable object of the editor: colour, visibility bits (1 shown, 2 lines, 4 points),
// picking, line type and thickness, name, and the viewer it is shown in (not owned). Setters take a
// trailing silent flag: a stored value runs Update(), then notifies unless silent.
class KORGraphicObj : public KORFECommand
{
public:
  static constexpr int VisibilityShown = 1;
  static constexpr int VisibilityLines = 2;
  static constexpr int VisibilityPoints = 4;

  KORGraphicObj();
  // Copies the attributes and the name, not the viewer.
  KORGraphicObj(KORGraphicObj& iOther);
  ~KORGraphicObj() override;

  // Ignored when a component is outside 0-255.
  virtual void SetColor(KORFEColor iColor, int iSilent);
  virtual KORFEColor GetColor();
  virtual void SetVisibility(int iVisibility, int iSilent);
  virtual int GetVisibility();
  virtual void SetPicking(int iPicking, int iSilent);
  virtual int GetPicking();
  virtual void SetLineType(int iType, int iSilent);
  virtual int GetLineType();
  // Ignored outside 1-6.
  virtual void SetLineThickness(int iThickness, int iSilent);
  virtual int GetLineThickness();
  virtual void SetName(KORUnicodeString iName, int iSilent);
  virtual KORUnicodeString GetName();
  // Null: the current viewer (nothing without one). Leaves the viewer it is in first.
  virtual void Display(KOR2DViewer* iViewer);
  virtual void Undisplay(KOR2DViewer* iViewer);
  virtual void Dump();
  virtual const char* GetClassNameW();
  virtual void AutoTest();
  virtual void Update();
  virtual void BuildDisplay(KOR2DViewer* iViewer);

  KOR2DViewer* GetViewer() const { return _viewer; }

protected:
  void SetViewer(KOR2DViewer* iViewer) { _viewer = iViewer; }
  // Update(), then a fresh notification unless silent.
  void Changed(int iSilent);
  // The colour and style lines of Dump.
  void DumpAttributes();

  KORFEColor _color{150, 150, 150};
  int _visibility = 0xFFFFFF;
  int _picking = 0xFFFF;
  int _lineType = 1;
  int _lineThickness = 1;
  KORUnicodeString _name;

private:
  KOR2DViewer* _viewer = nullptr;
};

#endif
