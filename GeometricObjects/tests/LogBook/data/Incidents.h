#ifndef Incidents_h
#define Incidents_h

// The module that replay programs are built in exports their functions as plain symbols.
#define ExportedByIncidents

#endif
