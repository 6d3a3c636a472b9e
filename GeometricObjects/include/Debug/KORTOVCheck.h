#ifndef KORTOVCheck_h
#define KORTOVCheck_h

// Check categories of the check-up reports, chosen by the recording check and passed to the check
// filter.
class KORTOVCheck
{
public:
  enum Category : int
  {
    // The definition of the object is incomplete.
    Incomplete = 0,
    // The object is incoherent with itself or with what it links.
    Incoherent = 1,
    // A length or size under the resolution.
    Degenerate = 2,
    // A gap between pieces over the tolerance.
    Gap = 4,
    // Certificates and warnings.
    Conformity = 8
  };
};

#endif
