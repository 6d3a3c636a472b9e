#ifndef KORDialogTransition_h
#define KORDialogTransition_h

class KORDialogState;
class KORStateCondition;
class KORDiaAction;

// A transition between two states; a null target ends the command. Condition and action may be absent
// (no condition: always taken; no action: nothing done).
class KORDialogTransition
{
public:
  KORDialogTransition(KORDialogState* iFrom, KORDialogState* iTo, KORStateCondition* iCondition,
                      KORDiaAction* iAction)
    : _from(iFrom), _to(iTo), _condition(iCondition), _action(iAction)
  {
  }
  KORDialogState* GetSource() const { return _from; }
  KORDialogState* GetTarget() const { return _to; }
  KORStateCondition* GetCondition() const { return _condition; }
  KORDiaAction* GetAction() const { return _action; }

private:
  KORDialogState* _from;
  KORDialogState* _to;
  KORStateCondition* _condition;
  KORDiaAction* _action;
};

#endif
