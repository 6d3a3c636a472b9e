#ifndef KORI3DCompass_h
#define KORI3DCompass_h

class KOREventSubscriber;
class KORMathAxis;

// The 3D compass as a panel reads it: its state, its axis system (absolute coordinates) and the object
// that publishes its events (modified, destroyed: their names come from the piloting side).
class KORI3DCompass
{
public:
  virtual ~KORI3DCompass() = default;
  virtual int GetState() const = 0;
  virtual void GetAxisSystem(KORMathAxis& oAxis) const = 0;
  virtual KOREventSubscriber* GetEventPublisher() = 0;
};

#endif
