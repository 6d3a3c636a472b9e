#ifndef KORTOVMode_h
#define KORTOVMode_h

// Mode of a modeler object: an explicit object is the caller's; an implicit one exists for others.
enum KORTOVMode
{
  KORTOVImplicit = 0,
  KORTOVExplicit = 1
};

#endif
