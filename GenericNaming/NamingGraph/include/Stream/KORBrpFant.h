#ifndef KORBrpFant_h
#define KORBrpFant_h

// Translator between journal elements and the integers stored for them, supplied by the caller of the
// stream's journal-element operations.
class KORBrpFant
{
public:
  virtual ~KORBrpFant() = default;
  virtual int GetElement(long iStored) = 0;
  virtual long GetStored(int iElement) = 0;
};

#endif
