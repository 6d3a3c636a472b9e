#ifndef KORPUX_SizeOfGeoOperators_h
#define KORPUX_SizeOfGeoOperators_h

// The pooled operator classes and their object sizes, for size statistics kept by the caller: a
// subclass records what AddSize receives.
class KORPUX_SizeOfGeoOperators
{
public:
  virtual ~KORPUX_SizeOfGeoOperators() = default;
  virtual void AddSize(const char* iClassName, int iSize) = 0;

  // Calls AddSize once per pooled operator class.
  void GetSizes();
};

#endif
