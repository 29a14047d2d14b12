// A library in the editor's place that lacks its export.
extern "C" __attribute__((visibility("default"))) int SomethingElse()
{
    return 1;
}
