#ifndef KORStateCondition_h
#define KORStateCondition_h

#include <functional>

// A condition of a transition: true when the state command may take it.
class KORStateCondition
{
public:
  explicit KORStateCondition(std::function<bool()> iTest) : _test(std::move(iTest)) {}
  bool Evaluate() const { return _test ? _test() : true; }

private:
  std::function<bool()> _test;
};

#endif
