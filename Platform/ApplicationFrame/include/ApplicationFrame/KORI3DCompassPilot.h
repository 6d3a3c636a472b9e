#ifndef KORI3DCompassPilot_h
#define KORI3DCompassPilot_h

class KORMathTransformation;

// The piloting side of the 3D compass: the names of the events it sends, a move by a transformation
// and the end of piloting.
class KORI3DCompassPilot
{
public:
  virtual ~KORI3DCompassPilot() = default;
  virtual const char* GetModifiedEventName() const = 0;
  virtual const char* GetDestroyedEventName() const = 0;
  virtual void Move(const KORMathTransformation& iTransformation) = 0;
  virtual void EndPilot() = 0;
};

#endif
