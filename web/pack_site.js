// The last step of the site's build: node pack_site.js SW_TEMPLATE SITE
//  - SITE/sw.js from its template, with the list of the site's files and their
//    digest (a new build is a new cache);
//  - beside each file of the site its gzip (.gz, level 9) and brotli (.br, quality
//    11) copies, which a server sends as they are to a browser that takes them
//    (web/serve.js); a host that ignores them serves the plain files.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [, , template, site] = process.argv;
if (!template || !site) {
  console.error("usage: node pack_site.js SW_TEMPLATE SITE");
  process.exit(2);
}

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
const packed = (f) => f.endsWith(".gz") || f.endsWith(".br");
const plain = files(site).filter((f) => !packed(f) && path.basename(f) !== "sw.js").sort();

// What the page loads, the page itself first (as "./", its address).
const names = plain.map((f) => path.relative(site, f).split(path.sep).join("/"))
  .filter((n) => n !== "fonts/LICENSE");
const digest = crypto.createHash("sha256");
for (const n of names) digest.update(n).update("\0").update(fs.readFileSync(path.join(site, n)));
const list = ["./", ...names.filter((n) => n !== "index.html")];
const sw = fs.readFileSync(template, "utf8")
  .replace('"@FILES@"', JSON.stringify(list))
  .replace("@DIGEST@", digest.digest("hex").slice(0, 16));
fs.writeFileSync(path.join(site, "sw.js"), sw);

for (const f of [...plain, path.join(site, "sw.js")]) {
  const data = fs.readFileSync(f);
  fs.writeFileSync(f + ".gz", zlib.gzipSync(data, { level: 9 }));
  fs.writeFileSync(f + ".br", zlib.brotliCompressSync(data, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  }));
}
