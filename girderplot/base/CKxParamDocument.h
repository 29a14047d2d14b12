#pragma once
// The product's drawing configuration: the drawing library's configuration
// plus the column record of the design parameter table. The record is never
// read from or written to a configuration file.
#include "KxPlotBuild.h"

#include "CKdParamDocument.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxParamDocument : public CKdParamDocument
{
public:
    double m_dTableHeadWidth = 20.0; // head column of the design parameter table, drawing units
    double m_dTableDataWidth = 10.0; // each data column of that table, drawing units
    int m_iVolumePrecision = 2;      // decimals of concrete volumes (m³)
    int m_iWeightPrecision = 1;      // decimals of weights
};

GIRDERPLOT_END_NAMESPACE
