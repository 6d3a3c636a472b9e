#ifndef KORBody_h
#define KORBody_h

class KORDomain;

// A topological body: its domains numbered from 1.
class KORBody
{
public:
  virtual ~KORBody() = default;
  virtual long GetNumberOfDomains() const = 0;
  virtual KORDomain* GetDomain(long iNumber) const = 0;
};

#endif
