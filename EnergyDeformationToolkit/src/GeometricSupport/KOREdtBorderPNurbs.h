#ifndef KOREdtBorderPNurbs_h
#define KOREdtBorderPNurbs_h

class KORNurbsSurface;
class KORPNurbs;

// The straight degree-1 curve of a border of the surface's parameter plane, made in the surface's factory:
// iso 1 the line u = u_min (side 0) or u_max (side 1) from v_min to v_max, iso 2 the line v = v_min or v_max
// from u_min to u_max. Null for a surface without factory.
KORPNurbs* KOREdtCreateBorderPNurbs(KORNurbsSurface* surface, int iso, int side);

#endif
