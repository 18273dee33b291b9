// SPDX-License-Identifier: GPL-3.0-or-later
// What a phone or a tablet shows: the controls' boxes and type, a cell's height, whether the
// message or the address overflows its box, and whether the page scrolls.
const r = id => { const b = document.getElementById(id).getBoundingClientRect();
                  return [b.left, b.top, b.width, b.height]; };
const font = id => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
const label = document.getElementById('Label1');
const address = document.getElementById('Label2');
return {boxes: {Label1: r('Label1'), Command2: r('Command2'), Command1: r('Command1'), Label2: r('Label2'),
                tableCanvas: r('tableCanvas')},
        fonts: {Label1: font('Label1'), Command2: font('Command2'), Command1: font('Command1'),
                Label2: font('Label2'), lblResult: font('lblResult')},
        cell: document.getElementById('cell0').getBoundingClientRect().height,
        overflow: label.scrollHeight > label.clientHeight + 1 || address.scrollWidth > address.clientWidth + 1,
        scrolls: document.scrollingElement.scrollHeight > innerHeight ||
                 document.scrollingElement.scrollWidth > innerWidth};
