#ifndef KORFrFCoonsStrip_h
#define KORFrFCoonsStrip_h

class KORFrFNurbsMultiForm;

// A boundary strip the Coons functions can work on: 0x20003 naming the function when it is null,
// 0x2000c unless it is a non-rational three-dimensional multi-form of two forms of at least two poles.
void KORFrFRequireCoonsStrip(const KORFrFNurbsMultiForm* iStrip, const char* iFunction);

#endif
