#pragma once
// Command and window ids of GirderDesk (the original program's numbers, so
// that the tree's leaves and the ribbon send what the handlers expect).
enum GirderDeskId
{
    // Application and document (the framework's own numbers are wx's ids).
    kIdAbout = 57664,
    kIdHelp = 57670,
    // Looks.
    kIdLookFirst = 210,
    kIdLookBlue = 215,
    kIdLookBlack = 216,
    kIdLookSilver = 217,
    kIdLookAqua = 218,
    kIdLookLast = 219,
    kIdStyleMenu = 200,
    kIdOptions = 220,
    kIdCaptionBar = 221,
    kIdStatusBar = 59393,
    // Panes.
    kIdToggleOutput = 32808,
    kIdToggleProperties = 32811,
    kIdToggleTree = 32813,
    kIdTogglePicture = 32815,
    // Options of the drawing commands.
    kIdFixedScale = 32854,
    kIdDimensionSections = 32855,
    kIdHideWhileDrawing = 32860,
    // System settings.
    kIdDuctClearSpacing = 32870,
    // Main view.
    kIdViewWait = 32772,
    kIdViewPan = 32773,
    kIdViewZoom = 32774,
    kIdViewWindow = 32775,
    kIdViewZoomAll = 32776,
    kIdConfigEdit = 32799,
    kIdConfigManage = 32804,
    kIdLocalConfigCreate = 32847,
    kIdLocalConfigDelete = 32848,
    kIdDataCheck = 32851,
    // Tendon tables.
    kIdTopBundle = 32784,
    kIdWebBundle = 32785,
    kIdSideTBundle = 32786,
    kIdSideBBundle = 32787,
    kIdMidTBundle = 32788,
    kIdMidBBundle = 32789,
    kIdPretensionSect = 32790,
    kIdOpenFolder = 32852,
    // Tendon basic data and the workbook import.
    kIdTendonBasic = 32783,
    kIdImportTendons = 32864,
    // Item commands: the hand-made sheets (Sheets).
    kIdProjectInfo = 32778,
    kIdDrawConfig = 32779,
    kIdLongStag = 32780,
    // Section sheets (标准断面, 附属构造).
    kIdStandardSection = 32782,
    kIdPertain = 32791,
    // Item commands of the descriptor-driven sheets.
    kIdSteelPublicSheet = 32792,
    kIdSteelCastSheet = 32793,
    kIdSteelEndSheet = 32794,
    kIdZeroSteelSheet = 32795, // no sheet: stays disabled
    kIdSteelMidSheet = 32796,
    kIdSideCastSheet = 32797,
    kIdZeroBlockSheet = 32798,
    kIdSteelSetSheet = 32861,
    kIdMidSpanDiapSheet = 32862,
    // Window ids.
    kIdSketchWnd = 1000,
    kIdTreePane = 133,
    kIdPicturePane = 134,
    kIdOutputPane = 149,
    kIdPropertiesPane = 150,
    kIdPreviewWnd = 16092
};
