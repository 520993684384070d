// The download links point at Blob URLs of the exact bytes; the one they
// pointed at before is released.
const downloadUrls = new Map();

function offerDownload(linkId, bytes, type) {
  const link = document.getElementById(linkId);
  const old = downloadUrls.get(linkId);
  if (old) URL.revokeObjectURL(old);
  const url = URL.createObjectURL(new Blob([bytes], {type}));
  downloadUrls.set(linkId, url);
  link.href = url;
  link.removeAttribute('aria-disabled');
}

function withdrawDownload(linkId) {
  const link = document.getElementById(linkId);
  const old = downloadUrls.get(linkId);
  if (old) URL.revokeObjectURL(old);
  downloadUrls.delete(linkId);
  link.removeAttribute('href');
  link.setAttribute('aria-disabled', 'true');
}

// The picture as PNG, drawn on a canvas at twice its size when asked for.
async function pictureAsPng(svgText) {
  const url = URL.createObjectURL(new Blob([svgText], {type: 'image/svg+xml'}));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth * 2;
    canvas.height = image.naturalHeight * 2;
    const context = canvas.getContext('2d');
    context.scale(2, 2);
    context.drawImage(image, 0, 0);
    return await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}
