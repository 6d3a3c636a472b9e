#ifndef KORTOVLinkType_h
#define KORTOVLinkType_h

// Kind of links asked of an object: its direct links, or every object reachable through links.
enum KORTOVLinkType
{
  KORTOVDirectLinks = 0,
  KORTOVStreamLinks = 1,
  KORTOVAllLinks = 2
};

#endif
