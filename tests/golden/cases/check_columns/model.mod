// Columns count bytes from 1 after the byte-order mark, a tab and a carriage return as one each, on lines that end in CR LF or LF.
var y;
model;
	y = a	+ b;
end;
initval;
y = c;
end;
