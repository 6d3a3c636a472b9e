#ifndef KORVirtualCrvParam_h
#define KORVirtualCrvParam_h

// A parameter of a virtual curve: an arc number and a local value on that arc.
struct KORVirtualCrvParam
{
  long arc = 1;
  double value = 0.;

  bool operator<(const KORVirtualCrvParam& iOther) const
  {
    return arc < iOther.arc || (arc == iOther.arc && value < iOther.value);
  }
};

#endif
