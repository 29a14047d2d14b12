#!/usr/bin/python3
"""ezdxf writing the content of the host's mixed benchmark: N entities, a
quarter each of lines, closed bulged polylines, centred texts and aligned
dimensions (rendered into their blocks, as the host writes them).
Usage: ezdxf_mixed.py [N] [OUT.dxf]"""
import sys
import time

import ezdxf

n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
out = sys.argv[2] if len(sys.argv) > 2 else "/tmp/ezdxf_mixed.dxf"

start = time.perf_counter()
doc = ezdxf.new("R2007")
msp = doc.modelspace()
for i in range(n):
    x, y = (i % 500) * 20.0, (i // 500) * 20.0
    kind = i % 4
    if kind == 0:
        msp.add_line((x, y), (x + 10, y + 5))
    elif kind == 1:
        msp.add_lwpolyline([(x, y, 0, 0, 0), (x + 10, y, 0, 0, 0.3), (x + 10, y + 10), (x, y + 10)],
                           format="xyseb", close=True)
    elif kind == 2:
        msp.add_text("N1 钢筋 φ16", dxfattribs={"height": 2.5, "width": 0.7}).set_placement(
            (x + 5, y + 5), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    else:
        msp.add_aligned_dim(p1=(x, y), p2=(x + 15, y), distance=-4).render()
appended = time.perf_counter()
doc.saveas(out)
saved = time.perf_counter()
print(f"ezdxf {ezdxf.__version__}: {n} mixed entities: append {1000 * (appended - start):.0f} ms, "
      f"save {1000 * (saved - appended):.0f} ms, total {1000 * (saved - start):.0f} ms")
