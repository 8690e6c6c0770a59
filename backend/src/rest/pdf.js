'use strict';
// A tiny PDF writer for the library's books: `pages` A4 pages, each with the book's title,
// its page number and a few lines of text in Helvetica, so that a reader has real pages to
// draw. No dependency: the objects, the cross-reference table and the trailer are written
// by hand.

function escapePdfText(text) {
  // Latin-1 only (the standard font's encoding): other characters become '?'.
  return String(text).replace(/[^\x20-\x7e]/g, '?').replace(/([\\()])/g, '\\$1');
}

function pageContent(title, number, total) {
  const lines = [
    `BT /F1 22 Tf 60 760 Td (${escapePdfText(title)}) Tj ET`,
    `BT /F1 12 Tf 60 730 Td (Page ${number} of ${total}) Tj ET`,
  ];
  const text = [
    'Recovery is built one day at a time.',
    'Notice what you feel, name it, and choose one small action.',
    'Write down the trigger, leave the room, call a friend.',
    'Every clean day makes the next one easier.',
  ];
  text.forEach((line, i) => lines.push(`BT /F1 13 Tf 60 ${680 - i * 22} Td (${escapePdfText(line)}) Tj ET`));
  lines.push(`BT /F1 64 Tf 250 300 Td (${number}) Tj ET`);
  lines.push('0.2 0.47 0.49 RG 4 w 50 60 m 545 60 l S');
  return lines.join('\n');
}

// The whole file as a Buffer.
function makePdf(title, pages) {
  const objects = [];
  // 1: catalog, 2: pages, 3: font, then per page: page object and content stream.
  objects[1] = '<< /Type /Catalog /Pages 2 0 R >>';
  const kids = [];
  for (let i = 0; i < pages; i += 1) kids.push(`${4 + i * 2} 0 R`);
  objects[2] = `<< /Type /Pages /Kids [${kids.join(' ')}] /Count ${pages} >>`;
  objects[3] = '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>';
  for (let i = 0; i < pages; i += 1) {
    const pageId = 4 + i * 2;
    const content = pageContent(title, i + 1, pages);
    objects[pageId] = `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> /Contents ${pageId + 1} 0 R >>`;
    objects[pageId + 1] = `<< /Length ${Buffer.byteLength(content, 'latin1')} >>\nstream\n${content}\nendstream`;
  }
  let out = '%PDF-1.4\n';
  const offsets = [];
  for (let id = 1; id < objects.length; id += 1) {
    offsets[id] = Buffer.byteLength(out, 'latin1');
    out += `${id} 0 obj\n${objects[id]}\nendobj\n`;
  }
  const xref = Buffer.byteLength(out, 'latin1');
  out += `xref\n0 ${objects.length}\n0000000000 65535 f \n`;
  for (let id = 1; id < objects.length; id += 1) out += `${String(offsets[id]).padStart(10, '0')} 00000 n \n`;
  out += `trailer\n<< /Size ${objects.length} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

module.exports = { makePdf };
