#ifndef KORDialogTransition_h
#define KORDialogTransition_h

#include <algorithm>
#include <vector>

class KORDialogState;
class KORStateCondition;
class KORDiaAction;

// A transition between two states; a null target ends the command. Condition and action may be absent
// (no condition: always taken; no action: nothing done).
//
// Further states may share the transition (AddInitialState): it leaves each of them alike.
class KORDialogTransition
{
public:
  KORDialogTransition(KORDialogState* iFrom, KORDialogState* iTo, KORStateCondition* iCondition,
                      KORDiaAction* iAction)
    : _from(iFrom), _to(iTo), _condition(iCondition), _action(iAction)
  {
  }
  KORDialogState* GetSource() const { return _from; }
  void AddInitialState(KORDialogState* iState)
  {
    if (iState && !LeavesFrom(iState))
      _moreSources.push_back(iState);
  }
  bool LeavesFrom(const KORDialogState* iState) const
  {
    return iState && (iState == _from || std::find(_moreSources.begin(), _moreSources.end(), iState) != _moreSources.end());
  }
  KORDialogState* GetTarget() const { return _to; }
  KORStateCondition* GetCondition() const { return _condition; }
  KORDiaAction* GetAction() const { return _action; }

private:
  KORDialogState* _from;
  std::vector<KORDialogState*> _moreSources;
  KORDialogState* _to;
  KORStateCondition* _condition;
  KORDiaAction* _action;
};

#endif
