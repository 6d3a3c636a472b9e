#ifndef KORInterval_h
#define KORInterval_h

#include "KORFECommand.h"
#include "KORFEListTypes.h"

class KOR2DManipulator;
class KOR2DViewer;
class KORIntervalRep;
class KORPrimaryFunction;

// The marker of a join between two pieces: a vertical line the user drags, or whose abscissa he types,
// to move the piece's start between its neighbours. Every marker knows its siblings, so that moving
// one refreshes the others.
class KORInterval : public KORFECommand
{
public:
  // A null piece leaves the marker empty.
  KORInterval(KORListPtrKORInterval* iSiblings, KORPrimaryFunction* iPiece);
  ~KORInterval() override;

  // Drops the manipulator and the rep, then requests the marker's delayed destruction.
  virtual void Erase();
  virtual void Update();
  // Null: the current viewer; nothing without one.
  virtual void Display(KOR2DViewer* iViewer);
  virtual void Undisplay(KOR2DViewer* iViewer);
  virtual void BuildDisplay(KOR2DViewer* iViewer);
  using KORFECommand::Activate;

  void SetPosition(float iX);
  void SetIntervalObjectPosition(float iX);
  KORPrimaryFunction* GetPrimaryFunction() const { return _piece; }
  float GetPosition() const { return _position; }
  KORIntervalRep* GetRep() const { return _rep; }
  KOR2DViewer* GetViewer() const { return _viewer; }
  KOR2DManipulator* GetManipulator() const { return _manipulator; }
  KORListPtrKORInterval* GetSiblings() const { return _siblings; }
  // The bounds a typed or dragged position must lie strictly between.
  static void GetBounds(KORPrimaryFunction* iPiece, double& oLower, double& oUpper);

private:
  void RefreshSiblings();
  void SetHighlight(int iOn);
  void ManipulateInterval(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Manipulate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Edit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EndEdit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Activate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EndManipulate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DropManipulator();

  KORIntervalRep* _rep = nullptr;
  KORListPtrKORInterval* _siblings;
  KORPrimaryFunction* _piece;
  float _position = 0.f;
  KOR2DViewer* _viewer = nullptr;
  KOR2DManipulator* _manipulator = nullptr;
};

#endif
