#ifndef CORBAAny_h
#define CORBAAny_h

#include "_SEQUENCE_octet.h"

#include <variant>

// A value of a named property: nothing, a long, a double or a sequence of octets. The extractions
// answer 1 and write the value when it is of that kind, else 0 with the output untouched.
class CORBAAny
{
public:
  CORBAAny() = default;
  explicit CORBAAny(long iValue) : _value(iValue) {}
  explicit CORBAAny(double iValue) : _value(iValue) {}
  explicit CORBAAny(const _SEQUENCE_octet& iValue) : _value(iValue) {}

  int IsEmpty() const { return std::holds_alternative<std::monostate>(_value) ? 1 : 0; }
  int Get(long& oValue) const { return Extract(oValue); }
  int Get(double& oValue) const { return Extract(oValue); }
  int Get(_SEQUENCE_octet& oValue) const { return Extract(oValue); }

  friend bool operator==(const CORBAAny& iLeft, const CORBAAny& iRight) = default;

private:
  template <class T>
  int Extract(T& oValue) const
  {
    const T* held = std::get_if<T>(&_value);
    if (!held)
      return 0;
    oValue = *held;
    return 1;
  }

  std::variant<std::monostate, long, double, _SEQUENCE_octet> _value;
};

#endif
