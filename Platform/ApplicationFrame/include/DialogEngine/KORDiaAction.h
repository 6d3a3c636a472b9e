#ifndef KORDiaAction_h
#define KORDiaAction_h

#include <functional>

// The action of a transition: a method answering true (the transition is taken) or false (the
// command stays where it was); its undo and redo methods are kept for the undo stack.
class KORDiaAction
{
public:
  typedef std::function<bool(void*)> Method;
  KORDiaAction(Method iDo, Method iUndo, Method iRedo, void* iData)
    : _do(std::move(iDo)), _undo(std::move(iUndo)), _redo(std::move(iRedo)), _data(iData)
  {
  }
  bool Execute() const { return _do ? _do(_data) : true; }
  bool Undo() const { return _undo ? _undo(_data) : false; }
  bool Redo() const { return _redo ? _redo(_data) : false; }
  bool HasUndo() const { return static_cast<bool>(_undo); }

private:
  Method _do;
  Method _undo;
  Method _redo;
  void* _data;
};

#endif
