#ifndef KORVolume_h
#define KORVolume_h

#include "KORCell.h"

extern const IID IID_KORVolume;

// A volume: the matter bounded by closed shells.
class KORVolume : public KORCell
{
  KORDeclareInterface(KORVolume)

public:
  // The number of shells that bound it, the outer one first.
  virtual long GetNumberOfShells() const = 0;
};

KORDeclareHandler(KORVolume, KORCell);

#endif
