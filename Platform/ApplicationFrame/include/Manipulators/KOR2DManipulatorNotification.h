#ifndef KOR2DManipulatorNotification_h
#define KOR2DManipulatorNotification_h

#include "KORNotification.h"

#include <string>

// What a 2D manipulator sends: its kind is its name ("KOR2DManipulatorActivate", ...), and a move
// carries the translation (dx, dy) of the step.
class KOR2DManipulatorNotification : public KORNotification
{
public:
  explicit KOR2DManipulatorNotification(const char* iName) : _name(iName ? iName : "") {}
  std::unique_ptr<KORNotification> Clone() const override
  {
    return std::make_unique<KOR2DManipulatorNotification>(*this);
  }
  const char* GetName() const override { return _name.c_str(); }
  void SetTranslation(double iDX, double iDY)
  {
    _dx = iDX;
    _dy = iDY;
  }
  double GetDX() const { return _dx; }
  double GetDY() const { return _dy; }

private:
  std::string _name;
  double _dx = 0.0;
  double _dy = 0.0;
};

#endif
