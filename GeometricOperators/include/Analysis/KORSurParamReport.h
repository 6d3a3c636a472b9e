#ifndef KORSurParamReport_h
#define KORSurParamReport_h

class KORSurParam;

// Carries a surface parameter across a seam, from one boundary to the opposite one and back.
class KORSurParamReport
{
public:
  virtual ~KORSurParamReport() = default;
  virtual void DirectReport(const KORSurParam& iParam, KORSurParam& oParam) const = 0;
  virtual void ReverseReport(const KORSurParam& iParam, KORSurParam& oParam) const = 0;

protected:
  KORSurParamReport() = default;
  KORSurParamReport(const KORSurParamReport&) = default;
  KORSurParamReport& operator=(const KORSurParamReport&) = default;
};

#endif
