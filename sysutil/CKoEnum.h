#pragma once
// Enumerations of the utility library.

class CKoEnum
{
public:
    // Result of the XML archive's Prepare and of the configuration classes
    // that store and load through it. The archive itself returns only
    // XmlNoError and XmlFileError; the others belong to its users.
    enum XmlError
    {
        XmlNoError = 0,
        XmlFileError = 2,      // document not created, file not opened or not parsed
        XmlRootMissing = 3,    // root or file header node missing
        XmlIdDiffers = 4,      // file header identifier differs
        XmlVersionError = 5,   // a layout version that cannot be handled
        XmlGroupMissing = 7    // a group node missing while loading
    };

    // Result of one named-pipe request.
    enum PipeRetCode
    {
        PipeBadLength = 0,     // request not 8 bytes long; reply length set to 0
        PipeHandled = 1,       // result of every base handler
        PipeNoRequest = 2      // null or empty request, or a code outside the table
    };
};
