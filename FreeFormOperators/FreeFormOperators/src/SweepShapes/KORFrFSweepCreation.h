#ifndef KORFrFSweepCreation_h
#define KORFrFSweepCreation_h

#include "KORFrFOpeInputError.h"

// What the sweep shape creations share: the report of a missing input and the hold on the objects
// they make until a shape takes them over.

inline constexpr const char* FrFSwCreatorName = "CreateFrFSweepShape";

[[noreturn]] inline void FrFSwMissing(const char* iType)
{
  KORFrFRaise(0x20003, __FILE__, __LINE__, FrFSwCreatorName, iType);
}

// The ingredients every shape of guides and base curves needs, in the order they are reported.
inline void FrFSwCheckDefinition(const void* iGuides, const void* iBaseCurves, const void* iFrame)
{
  if (!iGuides)
    FrFSwMissing("KORFrFSetOfGuides");
  if (!iBaseCurves)
    FrFSwMissing("KORFrFSetOfBaseCurves");
  if (!iFrame)
    FrFSwMissing("KORFrFMovingFrame");
}

inline void FrFSwCheckFactory(const void* iFactory)
{
  if (!iFactory)
    FrFSwMissing("KORGeoFactory");
}

inline void FrFSwCheckCanonicInputs(const void* iFactory, const void* iGuides, const void* iProfile,
                                    const void* iFrame, const void* iCoupling)
{
  if (!iGuides)
    FrFSwMissing("KORFrFSetOfGuides");
  if (!iProfile)
    FrFSwMissing("KORFrFImplicitProfile");
  if (!iFrame)
    FrFSwMissing("KORFrFMovingFrame");
  FrFSwCheckFactory(iFactory);
  if (!iCoupling)
    FrFSwMissing("KORFrFCoupling");
}

// Removes what it holds unless it was released; Remove(T*&) is the type's removal.
template <class T>
class FrFSwMade
{
public:
  explicit FrFSwMade(T* iMade = nullptr) : _made(iMade) {}
  ~FrFSwMade()
  {
    if (_made)
      Remove(_made);
  }
  FrFSwMade(const FrFSwMade&) = delete;
  FrFSwMade& operator=(const FrFSwMade&) = delete;

  T* Get() const { return _made; }
  void Reset(T* iMade)
  {
    if (_made)
      Remove(_made);
    _made = iMade;
  }
  T* Release()
  {
    T* made = _made;
    _made = nullptr;
    return made;
  }

private:
  T* _made;
};

#endif
